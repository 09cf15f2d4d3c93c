#include "foundation/utilities/text_util.h"
#include "online/social_test.h"

using testing::ElementsAre;
using testing::SizeIs;

using FriendScoreStoreTest = SocialTest;

TEST_F(FriendScoreStoreTest, APersonOnBothServicesIsRankedOnceWithTheHigherScore) {
    // The player's own score is the sum of the saved bests, 40 + 5 = 45, as the last place in the
    // ranking shows.
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, 8), 40);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Arena, 1), 5);
    AddGameCenterFriend("gcAnn", 900);
    AddGameCenterFriend("gcBob", 300);
    login.friends = {{"fbAnn", "Ann"}, {"fbCy", "Cy"}};
    replies[ServerPaths::friendScores] = R"([{"id":"fbAnn","score":"100"},{"id":"fbCy","score":500}])";
    // Answers are matched by position: the first one links gcAnn to fbAnn, and an empty string
    // means that no link is known.
    replies[ServerPaths::lookup] = R"(["fbAnn","",""])";
    const EventCounter rankings(FriendScoreStore::OnFriendsRanked);

    Board().SignInGameCenter();
    LogIn();

    // Two services sign in, but the ranking is announced once, when both sides are in.
    EXPECT_EQ(rankings.Count(), 1);
    // Ann has 900 on Game Center and 100 on Facebook. She appears once, under her Facebook id and
    // with the higher score.
    EXPECT_EQ(Describe(Board().GetRankedFriends()), "fbAnn:900 fbCy:500 gcBob:300 social-me:45");
    EXPECT_EQ(Board().FindFriend("gcBob")->rank, 3);
    EXPECT_EQ(Board().GetOtherPlayerCount(), 3);
    EXPECT_THAT(posts[ServerPaths::store], ElementsAre(R"({"key":"idLink","array":"{\"me\":\"social-me\"}"})"));
    // Under the bare player id, as earlier versions saved it.
    EXPECT_EQ(PrefsStore::GetString("gcAnn"), "fbAnn");
}

namespace {

/// The services between which a situation is scripted.
struct ScriptedServices {
    // References to the fixture's own objects, so that a script changes what the services will
    // really answer.
    FakeGameServices& gameCenter;
    FakeSocialLogin& login;
    /// By server path.
    std::map<std::string, std::string>& replies;
};

// The player is "me" on Game Center and "social-me" on Facebook. With Facebook present the
// Facebook id stands for both, so "me" is ranked only where that side failed.
constexpr const char* bothRanked = "fbCy:500 gcBob:300 social-me:0";
constexpr const char* facebookRanked = "fbCy:500 social-me:0";
constexpr const char* gameCenterRanked = "gcBob:300 me:0";

struct Situation {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // fixture through the argument.
    void (*script)(ScriptedServices&);
    /// What the board ranks once the refresh has ended.
    const char* ranking;
    /// And once everything answers again.
    const char* rankingAfterwards = bothRanked;
};

// Broken score replies end in two ways. One that cannot be read as a list loses the whole Facebook
// side, and the player is ranked as "me". A readable list with nothing but bad elements still
// counts as an answer: the player stays "social-me", and only Cy's score is missing.
const Situation situations[] = {
    {"EverythingAnswers", [](ScriptedServices&) {}, bothRanked},
    {"GameCenterRefusesTheSignIn", [](ScriptedServices& to) { to.gameCenter.error = "down"; }, facebookRanked},
    {"ThePlayerCancelsGameCenter", [](ScriptedServices& to) { to.gameCenter.error = "The player cancelled"; },
     facebookRanked},
    {"GameCenterLoadsNoFriends", [](ScriptedServices& to) { to.gameCenter.playersError = "down"; }, facebookRanked},
    {"GameCenterLoadsNoScores", [](ScriptedServices& to) { to.gameCenter.scoresError = "down"; }, facebookRanked},
    {"NobodyHasAGameCenterScore", [](ScriptedServices& to) { to.gameCenter.scores.clear(); }, facebookRanked},
    {"ThePlayerCancelsFacebook", [](ScriptedServices& to) { to.login.loginError = "cancelled"; }, gameCenterRanked},
    {"FacebookHasNoProfile", [](ScriptedServices& to) { to.login.profileError = "down"; }, gameCenterRanked},
    // The player is then the only Facebook friend, and the server's score for Cy is dropped. The list is asked for
    // again only with the profile, at the next login.
    {"FacebookHasNoFriendList", [](ScriptedServices& to) { to.login.friendsError = "down"; }, "gcBob:300 social-me:0",
     "gcBob:300 social-me:0"},
    {"TheScoreServerIsDown", [](ScriptedServices& to) { to.replies.erase(ServerPaths::friendScores); },
     gameCenterRanked},
    {"TheScoreServerSendsAPage", [](ScriptedServices& to) { to.replies[ServerPaths::friendScores] = "<html>"; },
     gameCenterRanked},
    {"TheScoreServerSendsNull", [](ScriptedServices& to) { to.replies[ServerPaths::friendScores] = "null"; },
     gameCenterRanked},
    {"TheScoreServerSendsAnObject", [](ScriptedServices& to) { to.replies[ServerPaths::friendScores] = "{}"; },
     gameCenterRanked},
    {"TheScoresAreCutShort",
     [](ScriptedServices& to) { to.replies[ServerPaths::friendScores] = R"([{"id":"fbCy","sco)"; }, gameCenterRanked},
    {"TheScoresAreAMegabyteOfNoise",
     [](ScriptedServices& to) { to.replies[ServerPaths::friendScores] = std::string(1 << 20, 'x'); }, gameCenterRanked},
    {"TheScoresAreAllBadElements", [](ScriptedServices& to) { to.replies[ServerPaths::friendScores] = "[1,[],{}]"; },
     "gcBob:300 social-me:0"},
    {"TheScoresNameFiftyThousandStrangersFirst",
     [](ScriptedServices& to) {
         // Cy comes last, behind 50,000 ids that are nobody's friend, so a reader that stopped
         // early would lose the score. Each stranger ends in a comma, which lets the final element
         // close the list.
         std::string reply = "[";
         for (int stranger = 0; stranger < 50'000; ++stranger)
             reply += Text::Format(R"({{"id":"x{}","score":9}},)", stranger);
         to.replies[ServerPaths::friendScores] = reply + R"({"id":"fbCy","score":500}])";
     },
     bothRanked},
    {"TheIdLookupIsDown", [](ScriptedServices& to) { to.replies.erase(ServerPaths::lookup); }, bothRanked},
    {"TheIdLookupSendsAPage", [](ScriptedServices& to) { to.replies[ServerPaths::lookup] = "<html>"; }, bothRanked},
    {"TheIdLookupSendsTheWrongCount", [](ScriptedServices& to) { to.replies[ServerPaths::lookup] = "[1,[],{}]"; },
     bothRanked},
    {"TheDeviceIsOffline", [](ScriptedServices&) { Application::OverrideReachability(false); }, ""},
};

// GoogleTest finds this by the argument's namespace and prints the situation's name in a failure
// instead of the bytes of the struct.
void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

}  // namespace

// Runs one flow for each row of the table: break one thing, sign in and rank, then repair
// everything and try again without a restart.
class SocialFlowTest : public SocialTest, public testing::WithParamInterface<Situation> {
protected:
    // Restores every setting that a script may touch. The replies are replaced as a whole, which
    // also brings back entries that a script erased.
    void AnswerEverything() {
        services.error = services.playersError = services.scoresError = "";
        services.otherPlayers = {{"gcBob", "Bob", true}};
        services.scores = {{LeaderboardIds::totalScore, 300, "gcBob", "Bob", 0, true}};
        login.loginError = login.profileError = login.friendsError = "";
        login.friends = {{"fbCy", "Cy"}};
        replies = {{ServerPaths::friendScores, R"([{"id":"fbCy","score":500}])"}, {ServerPaths::lookup, R"(["",""])"}};
        Application::OverrideReachability(true);
    }
    /// Signs in to both services wherever that is not done yet, and waits for a refresh.
    void SignInAndRefresh() {
        SignIn();
        LogIn();
        Board().RefreshFriends(LeaderboardIds::totalScore);
        RunSeconds(1.5f);
    }
};

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Situations, SocialFlowTest, testing::ValuesIn(situations),
                         [](const testing::TestParamInfo<Situation>& info) { return info.param.name; });

TEST_P(SocialFlowTest, SigningInAndRankingEndAndCanBeTriedAgain) {
    AnswerEverything();
    ScriptedServices scripted{services, login, replies};
    // Comes after AnswerEverything, which would otherwise undo the damage.
    GetParam().script(scripted);
    const EventCounter rankings(FriendScoreStore::OnFriendsRanked);

    SignInAndRefresh();
    EXPECT_FALSE(Board().IsBusy());
    // The ranking has to be announced even when a service fails or the device is offline, or
    // whoever waits for it would wait forever.
    EXPECT_GT(rankings.Count(), 0);
    EXPECT_EQ(Describe(Board().GetRankedFriends()), GetParam().ranking);

    AnswerEverything();
    SignInAndRefresh();
    EXPECT_FALSE(Board().IsBusy());
    // A sign-in that failed is repeated here, while one that succeeded is kept. That is why the
    // missing friend list does not return in this round.
    EXPECT_EQ(Describe(Board().GetRankedFriends()), GetParam().rankingAfterwards);
    EXPECT_FALSE(SocialHub::WasSignInCancelled());
}

TEST_F(FriendScoreStoreTest, OfThePlayersTwoEntriesOnlyOneIsLeftOutOfTheOthers) {
    AddGameCenterFriend("gcBob", 300);
    login.friends = {{"fbCy", "Cy"}};
    replies[ServerPaths::friendScores] = R"([{"id":"fbCy","score":500}])";
    SignIn();
    List<int> counts;
    FriendScoreStore::OnFacebookFriendsUpdated.Add(&counts, [&] {
        counts.push_back(Board().GetFriendCount());
        counts.push_back(Board().GetOtherPlayerCount());
    });
    LogIn();
    // When the friends arrive the board holds gcBob, me, fbCy and social-me: 4 entries, and 3
    // others because only one of the player's two is left out. Once ranking has joined the
    // player's entries, 2 others remain.
    EXPECT_THAT(counts, ElementsAre(4, 3));
    EXPECT_EQ(Board().GetOtherPlayerCount(), 2);
}

TEST_F(FriendScoreStoreTest, ALookupAnswerThatIsNoIdIsNotKeptAsALink) {
    AddGameCenterFriend("gcBob", 300);
    login.friends = {{"fbCy", "Cy"}};
    replies[ServerPaths::friendScores] = R"([{"id":"fbCy","score":500}])";
    // The right number of answers, but an object and a list where ids belong, even though the
    // object holds a real id.
    replies[ServerPaths::lookup] = R"([{"id":"fbCy"},[]])";
    SignIn();
    LogIn();
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::FriendIdLink("gcBob")), "");

    Board().RefreshFriends(LeaderboardIds::totalScore);
    RunSeconds(1);
    // Since no link was kept, the second refresh has to ask the server again.
    EXPECT_THAT(posts[ServerPaths::lookup], SizeIs(2));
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
    // The list taken before the update shares its records with the board, so it shows the new
    // ranks in the old order. The player, last with 0, rises to 2 with 90 points and pushes b and
    // c down; the later 10 is ignored.
    for (const auto& record : before) ranks.push_back(record->rank);
    EXPECT_THAT(ranks, ElementsAre(1, 3, 4, 2));
    EXPECT_EQ(Board().GetLocalGameCenterRecord()->score, 90);

    // The service's own answer counts, even a lower one.
    services.scores[0].value = 60;
    Board().RefreshFriends(LeaderboardIds::totalScore);
    RunSeconds(1);
    EXPECT_EQ(Board().FindFriend("a")->score, 60);
}

TEST_F(FriendScoreStoreTest, TheSnapshotKeepsAwkwardNamesAndHugeScores) {
    // Too large for 32 bits, so a narrower type anywhere between saving and loading would show.
    AddGameCenterFriend("a", 5'000'000'000);
    AddGameCenterFriend("b", 7);
    services.scores[0].playerName = "x;y\r\nz";
    SignIn();
    Board().SyncSnapshot();

    Restart();
    Board().LoadSnapshot();

    EXPECT_EQ(Describe(Board().GetSavedRecords()), "a:5000000000 b:7 me:0");
    // The semicolon and line breaks would split the saved line. Each becomes a space, which makes
    // two in a row for "\r\n".
    EXPECT_EQ(Board().GetSavedRecords()[0]->name, "x y  z");
    EXPECT_FALSE(Board().GetLocalFacebookRecord());
    // Raising the saved score from 0 to 8 also moves the player past b's 7.
    Board().UpdateSavedLocalScore(8);
    EXPECT_EQ(Describe(Board().GetSavedRecords()), "a:5000000000 me:8 b:7");
}

TEST_F(FriendScoreStoreTest, ADamagedSnapshotLoadsUpToTheDamage) {
    // Blank lines at the start are skipped. The third field is the score, so "x" ends the reading
    // at b, and c is not loaded although its line is sound.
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
    // The player's joined entry leaves with Facebook, so not even "me" remains beside gcBob.
    EXPECT_EQ(Describe(Board().GetAllFriends()), "gcBob:300");
    // Reads the file again without another SyncSnapshot, which shows that logging out rewrote it.
    Board().LoadSnapshot();
    EXPECT_EQ(Describe(Board().GetSavedRecords()), "gcBob:300");
}

using LocalSocialTest = GameTest;

TEST_F(LocalSocialTest, WithoutAPlatformTheFriendsComeFromTheTestFiles) {
    // Plain GameTest installs none of the social fakes, so the local test files answer for both
    // services.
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
