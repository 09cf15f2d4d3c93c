/*
 * Checks the scheduler that steps tweens frame by frame, also around pauses, scene loads and
 * quitting. Start hands a tween to the updater, RunFrames and RunSeconds advance the engine, and
 * results are read from x, the notes and the tween's state. A completed tween is removed and
 * destroyed unless SetAutoRemoveOnComplete says otherwise, so a test that wants to restart one
 * switches that off.
 */
#include "tween/tween_extensions.h"
#include "tween/tween_fixture.h"

using TweenUpdaterTest = TweenFixture;

namespace {

class Listener : public Script {
public:
    void OnDone() { ++calls; }
    Routine Await(Shared<Tween> tween) {
        co_await tween->WaitForCompletion();
        OnDone();
    }

    static inline int calls = 0;
};

}  // namespace

TEST_F(TweenUpdaterTest, RunsATweenToItsEndAndThenRests) {
    const auto tween = TweenExtensions::PositionTo(mover, 1, {2, 0, 0});
    TweenUpdater::AddTween(tween);
    Listener& listener = Add<Listener>();
    listener.StartCoroutine(listener.Await(tween));
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_EQ(Listener::calls, 0);

    RunSeconds(0.6f);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Listener::calls, 1);
    EXPECT_EQ(tween->GetState(), TweenState::Destroyed);
    EXPECT_FALSE(TweenUpdater::RemoveTween(tween));
    EXPECT_FALSE(TweenUpdater::Instance()->IsEnabled());
}

TEST_F(TweenUpdaterTest, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
    using enum UpdateType;
    std::map<UpdateType, Shared<Tween>> tweens;
    for (UpdateType type : {Update, LateUpdate, FixedUpdate, RealTime}) {
        tweens[type] = Start(5, TweenConfig().SetUpdateType(type));
    }
    RunSeconds(0.5f);
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    for (const auto& [type, tween] : tweens) {
        // RealTime counts both halves, 1 second in all, and the others stop at 0.5. The slack of
        // 0.021 leaves room for one frame of 1/60 second.
        EXPECT_NEAR(tween->GetTotalElapsed(), type == RealTime ? 1 : 0.5, 0.021) << NameOfEnum(type);
    }
}

TEST_F(TweenUpdaterTest, AMonthIntoTheSessionEveryKindOfTweenMovesAsOnTheFirstDay) {
    // At 2,592,000 seconds neighbouring floats lie 0.25 apart, so time kept in a float would stand
    // still for many frames and then jump, far outside the slack of 0.021.
    constexpr double month = 30 * 24 * 60 * 60;
    Time::StartAt(month);
    clock->Advance(month);
    using enum UpdateType;
    std::map<UpdateType, Shared<Tween>> tweens;
    for (UpdateType type : {Update, LateUpdate, FixedUpdate, RealTime}) {
        tweens[type] = Start(5, TweenConfig().SetUpdateType(type));
    }
    for (const int frames : {1, 6, 60}) {
        RunFrames(frames);
        for (const auto& [type, tween] : tweens) {
            EXPECT_NEAR(tween->GetTotalElapsed(), Time::GetPreciseTime() - month, 0.021) << NameOfEnum(type);
        }
    }
}

TEST_F(TweenUpdaterTest, AFromTweenJumpsAtOnceUnlessItHasADelay) {
    TweenUpdater::From(mover, 1, Slide(3).SetDelay(5));
    EXPECT_EQ(X(), 0);
    TweenExtensions::PositionFrom(mover, 1, {4, 0, 0});
    EXPECT_EQ(X(), 4);
    RunSeconds(1.1f);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenUpdaterTest, ATweenThatDoesNotRemoveItselfCanBeFoundAndRestarted) {
    Start(0.1f, Slide().SetId(7).OnComplete(Note("complete")))->SetAutoRemoveOnComplete(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(TweenUpdater::TweensWithId(8));
    TweenUpdater::TweensWithId(7).value()[0]->Restart();
    RunSeconds(0.5f);
    EXPECT_EQ(TakeNotes(), "complete complete ");
}

TEST_F(TweenUpdaterTest, TheDuplicateRuleSettlesTheFirstConflictOnly) {
    const auto old = Start(1, Slide().Scale(2));
    TweenUpdater::DuplicateRule = DuplicatePropertyRule::KeepOld;
    Start(1, Slide());
    EXPECT_THAT(TweenUpdater::TweensWithTarget(mover), testing::ElementsAre(old));

    TweenUpdater::DuplicateRule = DuplicatePropertyRule::RemoveOld;
    const auto newer = Start(1, Slide().Scale(3));
    // Position is the first property in conflict and is taken from the old tween; the conflict
    // over scale is left alone, so both tweens stay. Completing the old one therefore sets the
    // scale to 2 but does not move x.
    EXPECT_THAT(TweenUpdater::TweensWithTarget(mover), testing::ElementsAre(old, newer));
    old->Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(mover.GetLocalScale().x, 2);
}

TEST_F(TweenUpdaterTest, CallbacksMayAddAndRemoveTweensDuringAPass) {
    const auto oldest = Start(1, TweenConfig().OnUpdate(Note("oldest")));
    Start(1, TweenConfig().OnUpdate(Note("kept")));
    Start(0, TweenConfig().OnComplete([&](TweenBase& self) {
        TweenUpdater::RemoveTween(oldest);
        TweenUpdater::RemoveTween(self);
        Start(1, TweenConfig().OnUpdate(Note("added")));
    }));
    RunFrames(2);
    // A pass runs from the newest tween to the oldest. The zero-length one removes the oldest
    // before its turn, and the tween it adds waits for the next pass: frame one notes "kept",
    // frame two "added kept".
    EXPECT_EQ(TakeNotes(), "kept added kept ");
}

TEST_F(TweenUpdaterTest, AFailingCallbackStopsNothingElse) {
    Start(1, TweenConfig().OnBegin(Note("other")));
    Start(0, Slide().OnBegin([] { throw std::runtime_error("broken"); }));
    RunFrames(2);
    // The failing tween is the newer one and runs first. The other still begins after it, and the
    // failing one still reaches its end value.
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(TakeNotes(), "other ");
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenUpdaterTest, ASceneLoadEndsTweensOfItsObjectsQuietly) {
    WriteAsset("scenes/empty.yaml", "children: []");
    GameObject& survivor = GameObject::Create();
    DontDestroyOnLoad(survivor);
    const auto running = Start(1, Slide().OnComplete(Note("complete")));
    const auto neverStepped = Start(1, Slide().StartPaused());
    TweenUpdater::To(survivor.GetTransform(), 0.2f, Slide().OnComplete(&Add<Listener>(), &Listener::OnDone));

    LoadScene("empty");
    neverStepped->Play();
    RunSeconds(1.5f);
    // Two tweens lose their target with the scene. The survivor's tween still moves it to 1, but
    // the callback is dropped because its listener went with the scene.
    EXPECT_EQ(TakeWarnings().Count(), 2);
    EXPECT_EQ(running->GetState(), TweenState::Destroyed);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(survivor.GetTransform().GetPosition().x, 1);
    EXPECT_EQ(Listener::calls, 0);
}

TEST_F(TweenUpdaterTest, NoSchedulerIsMadeAfterQuitting) {
    TweenUpdater::Instance()->GetGameObject().Notify(&Script::OnApplicationQuit);
    // Starting a tween would otherwise bring up an updater on demand; after the quit notice it is
    // not stepped at all, so x stays 0.
    Start(1, Slide().SetUpdateType(UpdateType::RealTime));
    RunFrames(2);
    EXPECT_FALSE(FindObjectOfType<TweenUpdater>());
    EXPECT_EQ(X(), 0);
}
