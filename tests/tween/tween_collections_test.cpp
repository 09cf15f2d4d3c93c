/*
 * Plays chains and flows of relative slides on one mover, so that x adds up the distance of the
 * items run so far. Trace steps a collection by hand for exact times, while RunSeconds lets the
 * updater drive it. The words left by Note record which callbacks ran and in what order.
 */
#include "tween/tween_chain.h"
#include "tween/tween_fixture.h"
#include "tween/tween_flow.h"

class TweenCollectionsTest : public TweenFixture {
protected:
    /// Two slides of a second each, from 0 to 1 and on to 2.
    Shared<TweenChain> TwoSlides(const TweenCollectionConfig& config = {}) {
        const auto chain = TweenChain::Create(config);
        // Only the first slide notes its init, which shows whether a second iteration initialises
        // it again.
        chain->Append(Start(1, Slide().OnInit(Note("init")).OnComplete(Note("a"))))
            .Append(Start(1, Slide().OnComplete(Note("b"))))
            .Play();
        return chain;
    }
};

TEST_F(TweenCollectionsTest, AChainWaitsForPlayAndRunsItsItemsInTurn) {
    const auto chain = TweenChain::Create(TweenCollectionConfig().OnComplete(Note("complete")));
    chain->Append(Start(1, Slide())).AppendDelay(0.5f).Append(Start(2, Slide(2))).PrependDelay(1);
    EXPECT_EQ(chain->GetTotalDuration(), 4.5f);
    // Start hands the slides to the updater, but once appended they must wait for the chain, so x
    // stays 0.
    RunSeconds(2);
    EXPECT_EQ(X(), 0);

    chain->Play();
    // The items start at 1, 2 and 2.5 seconds, after the prepended delay. The step to 2.25 falls
    // into the gap and reads 1; the one to 3.75 is 1.25 seconds into the last slide and reads
    // 2.25.
    EXPECT_THAT(Trace(*chain, 0.75f, 5), Are({0, 0.5, 1, 1.5, 2.25}));
    RunSeconds(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(TakeNotes(), "complete ");
    // A completed chain is still registered with the updater, so it can be removed.
    EXPECT_TRUE(TweenUpdater::RemoveTween(chain));
}

TEST_F(TweenCollectionsTest, RefusesEndlessAndOpposedTweens) {
    const auto opposed = Make(1, Slide());
    opposed->Reverse();
    const auto chain = TweenChain::Create();
    // An endless item would leave the chain without a length, and a reversed one runs against it.
    // Each is refused with an error and adds no duration.
    chain->Append(Make(1, Slide().SetIterations(-1))).Prepend(opposed);
    EXPECT_EQ(TakeErrors().Count(), 2);
    EXPECT_EQ(chain->GetDuration(), 0);
}

TEST_F(TweenCollectionsTest, ARestartLoopPutsTheFirstItemsStartBackSilently) {
    const auto chain = TwoSlides(TweenCollectionConfig().SetIterations(2));
    // The fifth step enters the second iteration and reads 0, the first slide's start. No time is
    // lost: the sixth reads 1 again.
    EXPECT_THAT(Trace(*chain, 0.5f, 8), Are({0.5, 1, 1.5, 2, 0, 1, 1.5, 2}));
    EXPECT_EQ(TakeNotes(), "init a b a b ");
}

TEST_F(TweenCollectionsTest, APingPongChainRunsBackAndCanBeReversedOnTheWay) {
    const auto chain = TwoSlides(TweenCollectionConfig().SetIterations(2, LoopType::PingPong));
    // The step that turns round stays at 2, and the next one is back on schedule at 1. After the
    // reversal the same path is retraced, turn included, down to 0.
    EXPECT_THAT(Trace(*chain, 0.5f, 7), Are({0.5, 1, 1.5, 2, 2, 1, 0.5}));
    chain->Reverse();
    EXPECT_THAT(Trace(*chain, 0.5f, 7), Are({1, 1.5, 2, 2, 1, 0.5, 0}));
}

TEST_F(TweenCollectionsTest, AStepOverTheWholeLastIterationEndsOnItsEndValues) {
    EXPECT_THAT(Trace(*TwoSlides(TweenCollectionConfig().SetIterations(2)), 2, 2), Are({2, 2}));
    // The first chain leaves the mover at 2, so these relative slides climb to 4 and return to 2.
    EXPECT_THAT(Trace(*TwoSlides(TweenCollectionConfig().SetIterations(2, LoopType::PingPong)), 2, 2), Are({4, 2}));
}

TEST_F(TweenCollectionsTest, SeekingPutsEveryItemInPlaceWithoutTheCollectionsCallbacks) {
    const auto flow = TweenFlow::Create(TweenCollectionConfig().OnComplete(Note("complete")));
    const auto late = Make(1, Slide()), early = Make(1, Slide());
    // The later item goes in first, so the order of insertion must not decide the order of play.
    flow->Insert(2, late).Insert(0.5f, early);
    EXPECT_EQ(flow->GetDuration(), 3);

    flow->Seek(2.25f);
    // The early slide is complete with 1, and the late one is a quarter through.
    EXPECT_EQ(X(), 1.25f);
    EXPECT_EQ(early->GetState(), TweenState::Paused);
    EXPECT_EQ(late->GetState(), TweenState::Running);
    flow->Seek(0.25f);
    EXPECT_EQ(X(), 0);
    flow->Complete();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(flow->GetState(), TweenState::Complete);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TweenCollectionsTest, TheLastChildCompletesHoweverItsTimesRound) {
    for (int hundredths = 1; hundredths <= 30; ++hundredths) {
        const auto flow = TweenFlow::Create();
        // Start plus duration may round to just beyond the flow's own end; the child must still
        // complete, and once. The latest end is 0.5 seconds, within the wait.
        flow->Insert(hundredths / 100.0f, Make(0.2f, Slide().OnComplete(Note("complete")))).Play();
        RunSeconds(0.6f);
        EXPECT_EQ(TakeNotes(), "complete ") << hundredths;
    }
}

TEST_F(TweenCollectionsTest, KillingByTargetReachesNestedChildren) {
    const auto flow = TweenFlow::Create();
    flow->Insert(0, TwoSlides()).Play();
    EXPECT_EQ(TweenUpdater::TweensWithTarget(mover).Count(), 0);
    // The slides sit two levels down, in a chain inside the flow, and are found only when nested
    // tweens are asked for.
    EXPECT_EQ(TweenUpdater::TweensWithTarget(mover, true).Count(), 2);
    EXPECT_EQ(flow->AllProperties().Count(), 2);

    TweenUpdater::KillAllWithTarget(mover);
    RunSeconds(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(flow->GetState(), TweenState::Complete);
}
