/*
 * Drives the social hub and the friends' board through sign-in, sign-out, views, scores,
 * achievements, photos and event posts. A test sets up the fake platform, acts through Hub() or
 * Board(), lets frames pass so that the answers arrive, and then reads what the fakes recorded.
 * Signing in is the step on which most of it hangs: work asked for earlier may be kept for it, and
 * a refusal by the player is remembered across restarts.
 */
#include "foundation/utilities/text_util.h"
#include "online/social/social_identity.h"
#include "online/social_test.h"
#include "progression/event_window.h"
#include "progression/player_progress.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

using SocialHubTest = SocialTest;

TEST_F(SocialHubTest, TheAutomaticSignInWaitsForThePrologueAndRespectsARefusal) {
    RunFrames(3);
    EXPECT_EQ(services.signInCount, 0);

    // From here on the managers try to sign in by themselves as they wake.
    PlayerProgress::SetStartedFlag(true);
    // The count runs on over the restarts. A network failure leaves the next start free to try
    // again, which makes 2. The cancellation in that second attempt is remembered, so the third
    // start does not try, although it would succeed.
    for (const auto& [error, attempts] : {std::pair{"no network", 1}, {"it was cancelled", 2}, {"", 2}}) {
        services.error = error;
        Restart();
        RunFrames(3);
        EXPECT_EQ(services.signInCount, attempts) << error;
        EXPECT_FALSE(Hub().IsAuthenticating());
    }
    // A sign-in that the player asks for goes through in spite of the refusal and clears it.
    SignIn();
    EXPECT_TRUE(Hub().IsAuthenticated());
    EXPECT_FALSE(SocialHub::WasSignInCancelled());
}

TEST_F(SocialHubTest, ThePlayersSignOutHoldsEverywhereUntilTheySignInAgain) {
    AddGameCenterFriend("mara", 900);
    SignIn();
    ASSERT_EQ(Board().GetOtherPlayerCount(), 1);
    // Counts from after the sign-in, so that only the sign-out is heard.
    const EventCounter signedOut(SocialHub::OnSignedOut);

    // The platform stays signed in, as a phone's would, but the game no longer uses it.
    Board().SignOutGameCenter();
    EXPECT_EQ(signedOut.Count(), 1);
    EXPECT_TRUE(services.isAuthenticated);
    EXPECT_FALSE(SocialHub::IsSignedIn());
    EXPECT_EQ(Board().GetOtherPlayerCount(), 0);
    // The sign-out is remembered in the same way as a cancelled sign-in.
    EXPECT_TRUE(SocialHub::WasSignInCancelled());

    SignIn();
    EXPECT_TRUE(SocialHub::IsSignedIn());
    EXPECT_EQ(Board().GetOtherPlayerCount(), 1);
    EXPECT_FALSE(SocialHub::WasSignInCancelled());
}

TEST_F(SocialHubTest, OnlyTheLastLeaderboardViewOutlastsAFailedSignIn) {
    services.error = "down";
    Hub().ShowAchievements();
    Hub().ShowLeaderboard("first");
    Hub().ShowLeaderboard("second");
    RunFrames(2);
    // Three views asked for in a row share one attempt to sign in.
    EXPECT_EQ(services.signInCount, 1);

    services.error.clear();
    SignIn();
    // The achievements view is forgotten with the failure, and the second leaderboard has taken
    // the place of the first.
    EXPECT_THAT(services.shownViews, ElementsAre(Pair(GameServicesPlugin::View::Leaderboards, "second")));
}

TEST_F(SocialHubTest, ReportsWaitAcrossARestartUntilTheyAreConfirmed) {
    // This score does not fit into 32 bits, so it also shows that saving and loading keep its full
    // width. The lower one after it must not replace it.
    Hub().ReportScore(5'000'000'000, "board", false);
    Hub().ReportScore(300, "board", false);
    // Three of four steps are reported as 75 percent.
    Hub().ReportAchievementProgress("partial", 3, 4);
    Hub().CompleteAchievement("done");
    // A lower progress after completion must not take the achievement back from 100.
    Hub().ReportAchievement("done", 10);
    Hub().StoreRequest("1", "first", R"({"amount":5})");
    // The body is not JSON, so this request is dropped on the way through the restart and only the
    // first one is left.
    Hub().StoreRequest("2", "second", "damaged");

    Restart();
    SignIn();
    Hub().FlushScores();

    EXPECT_THAT(services.reportedScores, ElementsAre(Pair("board", 5'000'000'000)));
    EXPECT_THAT(services.achievements, ElementsAre(Pair("done", 100), Pair("partial", 75)));
    EXPECT_TRUE(Hub().IsAchievementDone("done"));
    ASSERT_THAT(Hub().GetRequests(), SizeIs(1));
    EXPECT_EQ(Hub().GetRequests()[0].extra, "first");
}

TEST_F(SocialHubTest, ScoreResultsGoBackToTheRequestThatAsked) {
    AddGameCenterFriend("ann", 900);
    // The player needs a row of their own for the first request below to find a score.
    services.scores.push_back({LeaderboardIds::totalScore, 5, "me"});
    SignIn();
    const EventCounter local(SocialHub::OnLocalScoreReady), player(SocialHub::OnPlayerScoreReady);
    const EventCounter noScore(SocialHub::OnPlayerScoreFailed), general(SocialHub::OnScoresLoaded);

    // Both requests are open at the same time on the same board, so the results must be told apart
    // by the player asked for. The stranger has no row and gets the failure event. None of the
    // three may raise the general event.
    Hub().LoadLocalPlayerScore(LeaderboardIds::totalScore);
    Hub().LoadPlayerScore(LeaderboardIds::totalScore, "ann");
    RunFrames(2);
    Hub().LoadPlayerScore(LeaderboardIds::totalScore, "stranger");
    RunFrames(2);

    EXPECT_THAT((List<int>{local.Count(), player.Count(), noScore.Count(), general.Count()}), ElementsAre(1, 1, 1, 0));
}

TEST_F(SocialHubTest, PhotosNarrowerThan64PixelsAreRefused) {
    // The side serves as id, file name and size of the picture, so each friend's photo can be told
    // by its number.
    for (const int side : {63, 64}) {
        const std::string id = std::to_string(side);
        AddGameCenterFriend(id, side);
        services.photos[id] = scratchFolder / id;
        TextUtil::WriteFileBytes(scratchFolder / id, MakePng(side));
    }
    SignIn();
    const EventCounter pictures(FriendScoreStore::OnFriendPictureReady);
    Board().RequestScoresForIds({"63", "64", "stranger"});
    RunFrames(2);

    // Three ids are asked for and two pictures are announced, while only the one of 64 pixels is
    // kept.
    EXPECT_EQ(pictures.Count(), 2);
    EXPECT_FALSE(Hub().GetPhoto("63"));
    EXPECT_TRUE(Hub().GetPhoto("64"));
}

TEST_F(SocialHubTest, EventScoresNeedGameCenterAndGoToTheWorldAndTheRegion) {
    LogIn();
    // Facebook alone is not enough: this score of 1 must not turn up among the posts below.
    SocialHub::PostEventScore(1);
    SignIn();
    const EventCounter answers(SocialHub::OnRegionalEventScorePosted);
    SocialHub::PostEventScore(77);
    RunSeconds(1);

    // The fake server has no reply for this path and fails both posts, yet the answer is still
    // announced once.
    EXPECT_EQ(answers.Count(), 1);
    const std::string event = EventWindow::GetInstance().GetEventId();
    // The two posts may arrive in either order. The world post names the player as me, the
    // regional one as social-me.
    EXPECT_THAT(posts[ServerPaths::postScore],
                testing::UnorderedElementsAre(R"({"score":77,"userId":"me","board":")" + event + ".world\"}",
                                              HasSubstr(R"("social-me","board":")" + event + ".region.US")));
}

TEST_F(SocialHubTest, AScorePostCarriesTheBestsOfTheStagesFlownAndNoOthers) {
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 1), 120);
    // The map saves 0 for a stage that it unlocks.
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 2), 0);
    SocialIdentity::PostScore(500, "board", "me", {});
    RunSeconds(1);

    // The count is asserted first because front() needs an element.
    ASSERT_THAT(posts[ServerPaths::store], SizeIs(1));
    const Json request = Json::Parse(posts[ServerPaths::store].front()).value();
    EXPECT_EQ(request.Find(ServerMembers::kind)->ToText(), RequestKinds::stageBests);
    // The payload is JSON in a string, and what it holds under the player's id is text in turn.
    // The second stage, with its best of 0, must be absent from it.
    const Json byId = Json::Parse(request.Find(ServerMembers::payload)->ToText()).value();
    EXPECT_EQ(byId.Find("me")->ToText(), R"({")" + LeaderboardIds::Stage(1) + R"(":120})");
}
