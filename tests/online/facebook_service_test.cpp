/*
 * Drives the Facebook login, its friend list, scores and pictures through a fake login plugin and
 * scripted server replies. A test sets fields of `login` and entries of `replies` first, then
 * calls LogIn or a refresh and runs frames until the answers have come in. Most checks concern
 * what happens around a failure: repeated logins, another account, malformed scores, awkward ids
 * and downloads that do not end.
 */
#include "online/social/social_identity.h"
#include "online/social_test.h"
#include "platform/input/input_feed.h"
#include "platform/services/alert_view.h"
#include "progression/player_progress.h"
#include "support/loopback_server.h"

using testing::ElementsAre;

using FacebookServiceTest = SocialTest;

TEST_F(FacebookServiceTest, AFailedLoginCanBeRepeatedAndTheRewardIsPaidOnce) {
    const EventCounter failures(FacebookService::OnLoginFailed), logins(FacebookService::OnLoggedIn);
    const int stars = PlayerProgress::GetStars();
    login.loginError = "cancelled";
    LogIn();
    login.loginError.clear();
    // The login itself now succeeds and only the profile is missing, which must count as a failed
    // login too.
    login.profileError = "down";
    LogIn();
    EXPECT_EQ(failures.Count(), 2);

    login.profileError.clear();
    for (int round = 0; round < 2; ++round) {
        // Each round is a complete new login, so a reward tied to the login alone would be paid
        // twice, 500 stars instead of 250.
        Board().LogoutFacebook();
        LogIn();
    }
    EXPECT_EQ(logins.Count(), 2);
    EXPECT_EQ(PlayerProgress::GetStars(), stars + 250);
    EXPECT_EQ(SocialIdentity::GetInstance().GetPlayerName(), "Social Me");
}

// A network's own login screen says why it failed; without one the player would learn nothing. Where the game has
// no network at all, as the desktop's default, a later try could never succeed, so the alert says so instead.
TEST_F(FacebookServiceTest, ARefusedLoginIsToldOnlyWhereTheNetworkHasNoLoginScreen) {
    const EventCounter failures(FacebookService::OnLoginFailed);
    // Returns the alert's text, or an empty string if there is none, and presses the first button
    // to close it. The text is copied before the press, as the alert may not outlive it.
    const auto answerAlert = [] {
        const Alert* alert = AlertView::GetCurrent();
        if (!alert) return std::string();
        const std::string told = alert->title + ": " + alert->message;
        InputFeed::PressFinger(0, AlertView::FindButton(alert->buttons.front()).value());
        InputFeed::ReleaseFinger(0);
        RunFrames(4);
        return told;
    };
    login.loginError = "unreachable";
    LogIn();
    EXPECT_EQ(answerAlert(), "");

    login.hasLoginScreen = false;
    LogIn();
    EXPECT_EQ(answerAlert(), "Something went wrong: Signing in to Social failed. Try again later.");

    // The plain base plugin takes the place of the fake and stands for a game without any network.
    SocialLoginPlugin::Install(std::make_shared<SocialLoginPlugin>());
    LogIn();
    EXPECT_EQ(answerAlert(), "Social: This computer has no way to reach Social, so you cannot sign in to it here.");
    // The alert was closed by the call before; another one here would mean that the failure had
    // been told twice.
    EXPECT_EQ(answerAlert(), "");
    EXPECT_EQ(failures.Count(), 3);
}

TEST_F(FacebookServiceTest, TheRewardDoesNotOverflowAFullBalance) {
    // One below the maximum, so adding 250 would overflow; the balance has to stop at the limit.
    PlayerProgress::SetStars(std::numeric_limits<int>::max() - 1);
    LogIn();
    EXPECT_EQ(PlayerProgress::GetStars(), std::numeric_limits<int>::max());
}

TEST_F(FacebookServiceTest, AnIdCannotRedirectItsPictureRequest) {
    login.friends = {{"../saves?x#", "Evil"}};
    LogIn();
    // The slash, question mark and hash are escaped, which keeps the id within one path segment.
    // The friend is still found under the raw id.
    EXPECT_EQ(Facebook().GetFriends().At("../saves?x#")->pictureUrl, "http://game.test/picture/..%2Fsaves%3Fx%23");
}

TEST_F(FacebookServiceTest, AnotherAccountInheritsNeitherFriendsNorPicture) {
    login.friends = {{"ann", "Ann"}};
    replies["/picture/social-me"] = MakePng(64);
    LogIn();
    EXPECT_TRUE(FacebookService::GetUserPicture());
    Board().LogoutFacebook();

    login.user = {"other", "Other"};
    login.friends = {{"bob", "Bob"}};
    LogIn();

    // The player's own record comes first in the friend list. No picture is served for "other", so
    // one found below would be left over from the first account.
    EXPECT_THAT(GetIds(Facebook().GetFriends()), ElementsAre("other", "bob"));
    EXPECT_FALSE(FacebookService::GetUserPicture());
}

TEST_F(FacebookServiceTest, AnEarlierSessionLoadsItsProfileAndThenSkipsBadScores) {
    login.hasSession = true;
    login.friends = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
    // Two elements count: the first score for "a", and the one for "c", which is itself JSON
    // within a string. The repeated "a", the missing id or score, the bare 7, "5x" and the
    // stranger are passed over, so "b" is not ranked.
    replies[ServerPaths::friendScores] = R"([{"id":"a","score":12}, {"id":"a","score":99}, {"id":"b"}, {"score":1}, 7,
        {"id":"b","score":"5x"}, {"id":"stranger","score":4}, "{\"id\":\"c\",\"score\":\"-3\"}"])";

    Board().RefreshFriends(LeaderboardIds::totalScore);
    RunSeconds(1.5f);

    EXPECT_EQ(Describe(Board().GetRankedFriends()), "a:12 social-me:0 c:-3");
    EXPECT_EQ(login.profileRequestCount, 1);
}

TEST_F(FacebookServiceTest, PicturesComeBackFromDiskExceptForIdsThatCouldLeaveTheFolder) {
    login.friends = {{"ann", "Ann"}, {"../evil", "Evil"}};
    LogIn();
    const EventCounter pictures(FacebookService::OnPictureReady);
    const auto loadAll = [] {
        // Empties the pictures held in memory, so that each one has to come from the server or the
        // disk again.
        Facebook().ClearPictures();
        Facebook().LoadPictures(GetRecords(Facebook().GetFriends()));
        RunFrames(5);
    };

    replies["/picture/ann"] = replies["/picture/..%2Fevil"] = MakePng(64);
    loadAll();
    EXPECT_EQ(pictures.Count(), 2);
    // Used unescaped as a file name, "../evil" would land one folder above the pictures, which is
    // here.
    EXPECT_FALSE(std::filesystem::exists(Application::GetPersistentDataPath() / "evil.img"));

    replies.clear();
    loadAll();
    // The count runs on from 2. With the server silent only Ann's picture returns from disk; the
    // other id was shown after its download but not stored.
    EXPECT_EQ(pictures.Count(), 3);
}

TEST_F(FacebookServiceTest, ADownloadThatHangsGivesUpAfterFourSecondsForTheCopyOnDisk) {
    login.friends = {{"ann", "Ann"}};
    replies["/picture/ann"] = MakePng(64);
    LogIn();
    Facebook().LoadPictures(GetRecords(Facebook().GetFriends()));
    RunFrames(5);
    LoopbackServer server;
    server.NeverAnswer("/ann");
    // With memory empty, the copy on disk is the only one left. It is found by the id, although
    // the address now differs.
    Facebook().ClearPictures();
    const EventCounter pictures(FacebookService::OnPictureReady);

    Facebook().LoadPicture("ann", server.GetUrl("/ann"));
    // The checks at 3.5 and 4.5 seconds lie on either side of the four-second limit.
    RunSeconds(3.5f);
    EXPECT_EQ(pictures.Count(), 0);
    RunSeconds(1);
    EXPECT_EQ(pictures.Count(), 1);
}
