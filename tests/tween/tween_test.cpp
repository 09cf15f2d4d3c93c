/*
 * Steps single tweens by hand, without a scheduler: a test builds one with Make, advances it with
 * Trace or Update and compares the x of the fixture's mover. Slide moves x by 1 from wherever the
 * target stands when the tween reads its start. TakeNotes returns the words logged by Note and
 * empties the log, so an expected string also fixes the order of the callbacks.
 */
#include "tween/tween_fixture.h"

using TweenTest = TweenFixture;

TEST_F(TweenTest, ShowsBothSidesOfAnIterationBoundaryAndFiresInOrder) {
    const auto tween = Make(1, Slide()
                                   .SetIterations(2)
                                   .OnInit(Note("init"))
                                   .OnBegin(Note("begin"))
                                   .OnIterationStart(Note("start"))
                                   .OnUpdate(Note("."))
                                   .OnIterationEnd(Note("end"))
                                   .OnComplete(Note("complete")));
    // The totals are 0.4, 0.8, 1.2, 1.6 and 2. The update that crosses 1 shows the end value, and
    // the next one shows the start value, 0 rather than 0.6, so neither side of the boundary is
    // skipped.
    EXPECT_THAT(Trace(*tween, 0.4f, 5), Are({0.4, 0.8, 1, 0, 1}));
    EXPECT_EQ(TakeNotes(), "init begin start . . . end start . . end complete ");
}

TEST_F(TweenTest, PingPongComesBackAndRetracesItselfInReverse) {
    const auto tween = Make(1, Slide().SetIterations(2, LoopType::PingPong));
    EXPECT_THAT(Trace(*tween, 0.25f, 8), Are({0.25, 0.5, 0.75, 1, 1, 0.5, 0.25, 0}));
    EXPECT_EQ(tween->GetState(), TweenState::Complete);

    tween->PlayBackward();
    EXPECT_THAT(Trace(*tween, 0.25f, 8), Are({0.25, 0.5, 0.75, 1, 1, 0.5, 0.25, 0}));
    EXPECT_EQ(tween->GetState(), TweenState::Complete);
}

TEST_F(TweenTest, AlwaysCompletesOnItsEndValue) {
    struct Case {
        const char* name;
        float duration;
        int iterations;
        float step;
        float end;
    };
    const Case cases[] = {{"the total divides to less than the count", 0.11f, 3, 0.01f, 1},
                          {"one step starts and ends the last iteration", 1, 2, 1.5f, 1},
                          {"no duration", 0, 1, 0.01f, 1},
                          {"no iterations", 1, 0, 0.01f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slide is relative and the cases share one mover, so without this the second case would
        // start at 1.
        mover.SetPosition({});
        const auto tween = Make(c.duration, Slide().SetIterations(c.iterations));
        // The limit of 40 ends the test for a tween that never completes, and leaves room for the
        // 33 or so steps of the first case.
        for (int i = 0; i < 40 && !tween->Update(c.step);) ++i;
        EXPECT_EQ(tween->GetState(), TweenState::Complete);
        EXPECT_FLOAT_EQ(X(), c.end);
    }
}

TEST_F(TweenTest, AnEndlessTweenCompletesOnlyInReverse) {
    const auto tween = Make(1, Slide().SetIterations(-1));
    tween->Complete();
    EXPECT_FALSE(tween->Update(100.5f));
    tween->Reverse();
    EXPECT_TRUE(tween->Update(101));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, TheDelayIgnoresTheTimeScaleAndCarriesNothingOver) {
    const auto tween = Make(1, Slide().SetDelay(0.5f).SetTimeScale(2));
    // Update takes time that is already scaled, so the delay divides it back: each 0.4 counts as
    // 0.2 seconds. The third update passes 0.5, its surplus of 0.1 is dropped, and the fourth
    // moves by the full 0.4.
    EXPECT_THAT(Trace(*tween, 0.4f, 4), Are({0, 0, 0, 0.4}));
}

TEST_F(TweenTest, SeekingCountsTheDelayUnlessItIsSkipped) {
    const auto tween = Make(1, Slide().SetDelay(0.5f));
    tween->Seek(0.25f, false);
    EXPECT_THAT(Trace(*tween, 0.25f, 2), Are({0, 0.25}));
    tween->Seek(1.25f, false);
    EXPECT_FLOAT_EQ(X(), 0.75f);
    tween->Seek(0.125f, true);
    EXPECT_FLOAT_EQ(X(), 0.125f);
}

TEST_F(TweenTest, RewindingACompletedTweenDoesNotCompleteItAgain) {
    const auto tween = Make(1, Slide().OnComplete(Note("complete")));
    tween->Complete();
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(TakeNotes(), "complete ");

    tween->Restart();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_THAT(Trace(*tween, 0.5f, 2), Are({0.5, 1}));
    EXPECT_EQ(TakeNotes(), "complete ");
}

TEST_F(TweenTest, WithoutEventsNothingFiresAndTheStartIsReadAgainEveryUpdate) {
    const auto tween = Make(1, Slide().OnInit(Note("init")).OnComplete(Note("complete")));
    tween->SetEventsEnabled(false);
    // The second update reads 0.5 as the start and adds the whole distance of 1 to it.
    EXPECT_THAT(Trace(*tween, 0.5f, 2), Are({0.5, 1.5}));
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TweenTest, TweensFromOneConfigurationKeepTheirOwnStartValues) {
    const TweenConfig config = Slide();
    Transform& other = GameObject::Create().GetTransform();
    other.SetPosition({10, 0, 0});
    const auto first = Make(1, config);
    Tween second(other, 1, config);
    first->Update(0.25f);
    second.Update(0.25f);
    first->Update(0.25f);
    EXPECT_EQ(X(), 0.5f);
    EXPECT_EQ(other.GetPosition().x, 10.25f);
}

TEST_F(TweenTest, ACallbackMayDestroyItsTweenForGood) {
    const auto tween = Make(1, Slide().OnBegin([](TweenBase& self) { self.Destroy(); }).OnComplete(Note("complete")));
    // A step of 2 would have finished the tween, but OnBegin destroys it before a value is
    // written.
    tween->Update(2);
    tween->Restart();
    EXPECT_EQ(tween->GetState(), TweenState::Destroyed);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(TakeNotes(), "");
}
