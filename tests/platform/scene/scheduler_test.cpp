#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down the frame of each step.
class Worker : public Script {
public:
    void Mark() { frames.push_back(Time::GetFrameCount()); }

    Routine WaitInEveryWay() {
        Mark();
        co_await WaitForEndOfFrame{};
        Mark();
        co_await WaitForEndOfFrame{};
        Mark();
        co_await WaitForSeconds{0};
        Mark();
        co_await MarkAfter(0.5f);
        const Coroutine other = StartCoroutine(MarkAfter(1));
        co_await other;
        Mark();
    }

    Routine MarkAfter(float seconds) {
        co_await WaitForSeconds{seconds};
        Mark();
    }

    Routine Tick(std::function<void()> action) {
        while (true) {
            co_await NextFrame{};
            action();
            Mark();
        }
    }

    Routine Nest(Routine inner) { co_await std::move(inner); }

    List<int> frames;
};

class SchedulerTest : public GameTest {
protected:
    Worker& worker = Add<Worker>();
};

TEST_F(SchedulerTest, EachWaitResumesInItsFrame) {
    const Coroutine running = worker.StartCoroutine(worker.WaitInEveryWay());
    RunFrames(100);
    EXPECT_THAT(worker.frames, ElementsAre(0, 1, 2, 3, 33, 93, 93));
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(SchedulerTest, DeactivationEndsCoroutinesButNotDelayedCalls) {
    worker.StartCoroutine(worker.MarkAfter(0.1f));
    worker.SetEnabled(false);
    RunFrames(6);
    EXPECT_THAT(worker.frames, ElementsAre(6));

    worker.StartCoroutine(worker.MarkAfter(0.1f));
    worker.Invoke(&Worker::Mark, 0.5f);
    worker.GetGameObject().SetActive(false);
    EXPECT_FALSE(worker.StartCoroutine(worker.WaitInEveryWay()).IsRunning());
    RunSeconds(1);
    EXPECT_THAT(worker.frames, ElementsAre(6, 36));
}

TEST_F(SchedulerTest, ACoroutineStoppedFromInsideRunsToItsNextWait) {
    worker.StartCoroutine(&Worker::Tick, [&] { worker.StopCoroutine(&Worker::Tick); });
    RunFrames(3);
    EXPECT_THAT(worker.frames, ElementsAre(1));

    int steps = 0;
    worker.StartCoroutine(worker.Nest(worker.Tick([&] {
        ++steps;
        DestroyImmediate(worker.GetGameObject());
    })));
    RunFrames(3);
    EXPECT_EQ(steps, 1);
}

TEST_F(SchedulerTest, AnExceptionEndsTheWholeCoroutineAndNoOther) {
    const Coroutine failing = worker.StartCoroutine(worker.Nest(worker.Tick([] { throw std::runtime_error("oops"); })));
    worker.StartCoroutine(worker.MarkAfter(0));
    RunFrames(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(worker.frames, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(SchedulerTest, DelayedCallsFollowScaledTimeRepeatAndCancel) {
    worker.InvokeRepeating(&Worker::Mark, 0.1f, 0.2f);
    Time::SetTimeScale(0);
    RunFrames(100);
    EXPECT_THAT(worker.frames, IsEmpty());

    Time::SetTimeScale(0.5f);
    RunFrames(60);
    EXPECT_THAT(worker.frames, ElementsAre(112, 136, 160));
    worker.CancelInvoke(&Worker::Mark);
    EXPECT_FALSE(worker.IsInvoking());
}

}  // namespace
