#include "foundation/utilities/text_util.h"
#include "online/social_test.h"

using testing::ElementsAre;
using testing::SizeIs;

using FriendScoreStoreTest = SocialTest;

TEST_F(FriendScoreStoreTest, APersonOnBothServicesIsRankedOnceWithTheHigherScore) {
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 8), 40);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Arena, 1), 5);
    AddGameCenterFriend("gcAnn", 900);
    AddGameCenterFriend("gcBob", 300);
    login.friends = {{"fbAnn", "Ann"}, {"fbCy", "Cy"}};
    replies[ServerPaths::friendScores] = R"([{"id":"fbAnn","score":"100"},{"id":"fbCy","score":500}])";
    replies[ServerPaths::lookup] = R"(["fbAnn","",""])";
    const EventCounter rankings(FriendScoreStore::OnFriendsRanked);

    Board().SignInGameCenter();
    LogIn();

    EXPECT_EQ(rankings.Count(), 1);
    EXPECT_EQ(Describe(Board().GetRankedFriends()), "fbAnn:900 fbCy:500 gcBob:300 social-me:45");
    EXPECT_EQ(Board().FindFriend("gcBob")->rank, 3);
    EXPECT_EQ(Board().GetOtherPlayerCount(), 3);
    EXPECT_THAT(posts[ServerPaths::store], ElementsAre(R"({"key":"idLink","array":"{\"me\":\"social-me\"}"})"));
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::FriendIdLink("gcAnn")), "fbAnn");
}

TEST_F(FriendScoreStoreTest, EveryWayOfFailingStillEndsInARanking) {
    const EventCounter rankings(FriendScoreStore::OnFriendsRanked);
    const auto expectRanking = [&](const char* situation) {
        const int before = rankings.Count();
        Board().RefreshFriends(LeaderboardIds::totalScore);
        RunSeconds(1);
        EXPECT_FALSE(Board().IsBusy()) << situation;
        EXPECT_EQ(rankings.Count(), before + 1) << situation;
    };
    SignIn();
    expectRanking("nobody has a score");
    services.error = "down";
    expectRanking("the friends cannot be loaded");

    services.error.clear();
    AddGameCenterFriend("gcAnn", 900);
    LogIn();
    expectRanking("the server is down");
    for (const char* reply : {"<html>", "null", "{}", R"([{"id":"soc)", "[1,[],{}]"}) {
        replies[ServerPaths::friendScores] = replies[ServerPaths::lookup] = reply;
        expectRanking(reply);
    }
    Application::OverrideReachability(false);
    expectRanking("offline");
    EXPECT_EQ(Board().FindFriend("gcAnn")->score, 900);
}

TEST_F(FriendScoreStoreTest, ARisingScoreOvertakesAndALowerOneChangesNothing) {
    AddGameCenterFriend("a", 100);
    AddGameCenterFriend("b", 80);
    AddGameCenterFriend("c", 70);
    SignIn();
    const FriendList before = Board().GetRankedFriends();

    Board().UpdateLocalScore(90);
    Board().UpdateLocalScore(10);

    List<int> ranks;
    for (const auto& record : before) ranks.push_back(record->rank);
    EXPECT_THAT(ranks, ElementsAre(1, 3, 4, 2));
    EXPECT_EQ(Board().GetLocalGameCenterRecord()->score, 90);
}

TEST_F(FriendScoreStoreTest, TheSnapshotKeepsAwkwardNamesAndHugeScores) {
    AddGameCenterFriend("a", 5'000'000'000);
    AddGameCenterFriend("b", 7);
    services.scores[0].playerName = "x;y\r\nz";
    SignIn();
    Board().SyncSnapshot();

    Restart();
    Board().LoadSnapshot();

    EXPECT_EQ(Describe(Board().GetSavedRecords()), "a:5000000000 b:7 me:0");
    EXPECT_EQ(Board().GetSavedRecords()[0]->name, "x y  z");
    EXPECT_FALSE(Board().GetLocalFacebookRecord());
    Board().UpdateSavedLocalScore(8);
    EXPECT_EQ(Describe(Board().GetSavedRecords()), "a:5000000000 me:8 b:7");
}

TEST_F(FriendScoreStoreTest, ADamagedSnapshotLoadsUpToTheDamage) {
    TextUtil::WriteFileBytes(Application::GetPersistentDataPath() / "friends.txt", "\r\n\ra;A;1;2\nb;B;x;1\nc;C;3;3\n");
    Board().LoadSnapshot();
    EXPECT_EQ(Describe(Board().GetSavedRecords()), "a:1");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(FriendScoreStoreTest, LoggingOutTakesThatServicesFriendsOffTheBoardAndTheSnapshot) {
    AddGameCenterFriend("gcBob", 300);
    login.friends = {{"fbCy", "Cy"}};
    replies[ServerPaths::friendScores] = R"([{"id":"fbCy","score":500}])";
    SignIn();
    LogIn();
    Board().SyncSnapshot();

    Board().LogoutFacebook();

    EXPECT_FALSE(FacebookService::IsSessionValid());
    EXPECT_EQ(Describe(Board().GetAllFriends()), "gcBob:300");
    Board().LoadSnapshot();
    EXPECT_EQ(Describe(Board().GetSavedRecords()), "gcBob:300");
}

using LocalSocialTest = GameTest;

TEST_F(LocalSocialTest, WithoutAPlatformTheFriendsComeFromTheTestFiles) {
    Application::OverrideReachability(true);
    Add<SocialHub>();
    Add<FacebookService>().Login();
    FriendScoreStore& board = Add<FriendScoreStore>();

    board.SignInGameCenter();
    RunSeconds(3);
    EXPECT_EQ(board.GetOtherPlayerCount(), 5);
    EXPECT_EQ(FacebookService::GetInstance().GetFriendCount(), 3);

    board.SignOutGameCenter();
    EXPECT_EQ(board.GetFriendCount(), 0);
    EXPECT_FALSE(SocialHub::IsSignedIn());
}
