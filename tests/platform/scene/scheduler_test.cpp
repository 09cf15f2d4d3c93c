/*
 * Pins down when the scheduler resumes coroutines, delayed calls and the per-frame methods, by
 * letting scripts write down when they run. Worker keeps the frame numbers of its steps and
 * FrameRecorder the names of its callbacks, and a test compares these lists after running a set
 * stretch of frames. The expected numbers rest on 60 frames for each second of the test's clock,
 * so half a second is 30 frames.
 */
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down the frame of each step.
class Worker : public Script {
public:
    void Mark() { frames.push_back(Time::GetFrameCount()); }

    // Starting it runs to the first wait at once, which gives frame 0; the two ends of frame and
    // the wait of zero seconds give 1, 2 and 3. Half a second adds 30 frames, making 33, and a
    // whole one 60, making 93. The 93 comes twice, since the waiting routine goes on in the frame
    // in which the other ends.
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

    // The inner routine is taken by value, so it lives in this coroutine's own frame for as long
    // as the wait lasts.
    Routine Nest(Routine inner) { co_await std::move(inner); }

    List<int> frames;
};

/// Writes down what it is sent, in order.
class FrameRecorder : public Script {
public:
    // Static, so that what OnDisable and OnDestroy write can still be read once the recorder is
    // gone.
    static inline List<std::string> trace;

    void Note(std::string message) { trace.push_back(std::move(message)); }
    void NoteCall() { Note("delayed call"); }

    Routine NoteEveryFrame() {
        while (true) {
            co_await NextFrame{};
            Note("coroutine");
        }
    }
    Routine NoteEveryFrameEnd() {
        while (true) {
            co_await WaitForEndOfFrame{};
            Note("end of frame");
        }
    }

    bool destroyInUpdate = false;

protected:
    void Start() override {
        StartCoroutine(NoteEveryFrame());
        StartCoroutine(NoteEveryFrameEnd());
        InvokeRepeating(&FrameRecorder::NoteCall, 0, 0.001f);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (destroyInUpdate) Destroy(GetGameObject());
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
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

TEST_F(SchedulerTest, AFrameRunsItsPartsInOrderAndDestroysLast) {
    FrameRecorder& recorder = Add<FrameRecorder>();
    RunFrames();
    // No fixed step is due yet in the first frame, and the coroutine that Start began waits for
    // the next one.
    EXPECT_THAT(std::exchange(FrameRecorder::trace, {}),
                ElementsAre("Update", "delayed call", "LateUpdate", "end of frame"));
    recorder.destroyInUpdate = true;
    RunFrames();
    EXPECT_THAT(FrameRecorder::trace, ElementsAre("FixedUpdate", "Update", "coroutine", "delayed call", "LateUpdate",
                                                  "end of frame", "OnDisable", "OnDestroy"));
}

TEST_F(SchedulerTest, FixedStepsAndClocksFollowTheTimeScaleWhileUpdateGoesOn) {
    Add<FrameRecorder>();
    const auto count = [](const char* message) {
        return std::ranges::count(std::exchange(FrameRecorder::trace, {}), std::string(message));
    };
    RunSeconds(1);
    EXPECT_EQ(count("FixedUpdate"), 50);
    Time::SetTimeScale(0.5f);
    // At half speed two seconds of frames advance scaled time by one, so 50 fixed steps fall due,
    // as in the second before.
    RunSeconds(2);
    EXPECT_EQ(count("FixedUpdate"), 50);
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(count("Update"), 60);
    EXPECT_EQ(count("FixedUpdate"), 0);
    EXPECT_FLOAT_EQ(Time::GetTime(), 2);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 4);
    EXPECT_EQ(Time::GetDeltaTime(), 0);
    EXPECT_NEAR(Time::GetSmoothDeltaTime(), 0, 1e-3);
    EXPECT_EQ(Time::GetFrameCount(), 240);

    WriteAsset("scenes/empty.yaml", "{}");
    Time::SetTimeScale(1);
    // Scaled time stands at 2 here, so the half second expected below shows that the scene's clock
    // starts again with the load.
    LoadScene("empty");
    RunSeconds(0.5f);
    EXPECT_NEAR(Time::GetTimeSinceLevelLoad(), 0.5f, 1e-4);
}

TEST_F(SchedulerTest, DelayedCallsComeAfterTheCallThatAskedAndDieWithTheirScript) {
    worker.Invoke(&Worker::Mark, 0);
    EXPECT_THAT(worker.frames, IsEmpty());
    RunFrames();
    EXPECT_THAT(worker.frames, ElementsAre(1));

    worker.InvokeRepeating(&Worker::Mark, 0, 0.5f);
    worker.Invoke(&Worker::Mark, 0.1f);
    worker.CancelInvoke();
    EXPECT_FALSE(worker.IsInvoking());
    FrameRecorder& other = Add<FrameRecorder>();
    other.Invoke(&FrameRecorder::NoteCall, 0.1f);
    DestroyImmediate(other);
    RunSeconds(1);
    EXPECT_THAT(worker.frames, ElementsAre(1));
    EXPECT_THAT(FrameRecorder::trace, testing::Not(testing::Contains("delayed call")));
}

TEST_F(SchedulerTest, DeactivationEndsCoroutinesButNotDelayedCalls) {
    worker.StartCoroutine(worker.MarkAfter(0.1f));
    // Disabling the script leaves its coroutine running, which marks frame 6 after 0.1 seconds;
    // only deactivating the object, further down, ends one.
    worker.SetEnabled(false);
    RunFrames(6);
    EXPECT_THAT(worker.frames, ElementsAre(6));

    worker.StartCoroutine(worker.MarkAfter(0.1f));
    worker.Invoke(&Worker::Mark, 0.5f);
    worker.GetGameObject().SetActive(false);
    EXPECT_FALSE(worker.StartCoroutine(worker.WaitInEveryWay()).IsRunning());
    RunSeconds(1);
    // The coroutine due at frame 12 is gone, while the call asked for at frame 6 still comes 30
    // frames later.
    EXPECT_THAT(worker.frames, ElementsAre(6, 36));
}

TEST_F(SchedulerTest, ACoroutineStoppedFromInsideRunsToItsNextWait) {
    worker.StartCoroutine(&Worker::Tick, [&] { worker.StopCoroutine(&Worker::Tick); });
    RunFrames(3);
    // The stop comes during frame 1, but Tick still reaches its Mark before the next wait, where
    // it ends.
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
    // At half speed 0.1 seconds take 12 frames, counted from frame 100, and each further 0.2
    // seconds take 24.
    EXPECT_THAT(worker.frames, ElementsAre(112, 136, 160));
    worker.CancelInvoke(&Worker::Mark);
    EXPECT_FALSE(worker.IsInvoking());
}

}  // namespace
