/*
 * Runs the local and desktop versions of the platform services, from scores, cloud store and
 * sharing to links and mail, mostly against files in a scratch folder. Requests answer through
 * events, so a test subscribes before it asks and then runs frames, in which the answers arrive.
 * What must outlast a restart is checked by opening a second object on the same file. The link
 * tests put a shell script in the place of the desktop's opener and, since it runs as a process of
 * its own, wait in real time for its log or for a refusal.
 */
#include <fstream>
#include <set>
#include <thread>

#include "online/device/native_utils.h"
#include "platform/services/ad_network_plugin.h"
#include "platform/services/alert_view.h"
#include "platform/services/application.h"
#include "platform/services/install_services.h"
#include "platform/services/local/desktop_links.h"
#include "platform/services/local/file_cloud_store.h"
#include "platform/services/local/local_game_services.h"
#include "platform/services/local/picture_folder.h"
#include "platform/services/service_messages.h"
#include "platform/services/service_settings.h"
#include "platform/services/social_login_plugin.h"
#include "support/game_test.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ServicesTest = GameTest;
using Games = GameServicesPlugin;

TEST_F(ServicesTest, AbsentServicesAnswerEachRequestOnceAndLater) {
    Games& games = Games::Get();
    SocialLoginPlugin& social = SocialLoginPlugin::Get();
    AdNetworkPlugin& ads = AdNetworkPlugin::Get("any");
    auto& adEvents = ads.GetEvents(AdFormat::RewardedVideo);
    // Counts the answers of one event around a single request. None may come within the call
    // itself, so a caller can finish its own work first, and exactly one must have come two frames
    // later; two or none would both fail.
    const auto expectAnswer = [](auto& event, auto request) {
        const EventCounter answers(event);
        request();
        EXPECT_EQ(answers.Count(), 0);
        RunFrames(2);
        EXPECT_EQ(answers.Count(), 1);
    };

    expectAnswer(Games::OnAuthenticationFailed, [&] { games.Authenticate(true); });
    expectAnswer(Games::OnPlayerDataFailed, [&] { games.RetrieveFriends(false, false); });
    expectAnswer(Games::OnPlayerScoresFailed, [&] { games.RetrieveScoresForPlayers({"a"}, "total"); });
    expectAnswer(SocialLoginPlugin::OnLoginFailed, [&] { social.Login(); });
    expectAnswer(SocialLoginPlugin::OnProfileLoaded, [&] { social.RequestProfile(); });
    expectAnswer(SharePlugin::OnCancelled, [] { SharePlugin::Get().Share({"text"}); });
    expectAnswer(adEvents.OnLoadFailed, [&] { ads.Load(AdFormat::RewardedVideo, ""); });
    expectAnswer(adEvents.OnClosed, [&] { ads.Show(AdFormat::RewardedVideo, ""); });
}

TEST_F(ServicesTest, AMessageThatThrowsOrPostsDoesNotDisturbTheOthers) {
    std::string order;
    // A message posted while messages are being run waits for the next frame, so b comes first and
    // c a frame later. The throw in between is logged and does not keep b from running.
    ServiceMessages::Post([&] { ServiceMessages::Post([&] { order += "c"; }); });
    ServiceMessages::Post([] { throw std::runtime_error("broken"); });
    ServiceMessages::Post([&] { order += "b"; });

    RunFrames();
    EXPECT_EQ(order, "b");
    RunFrames();
    EXPECT_EQ(order, "bc");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ServicesTest, TheLocalPlayersBestScoreSurvivesARestart) {
    const EventCounter failures(Games::OnScoreReportFailed);
    LocalGameServices first(scratchFolder / "games.json");
    // Made before signing in, this report must fail and leave no trace: had it been kept, 9000 and
    // not 700 would be the best score below.
    first.ReportScore(9000, "total");
    first.Authenticate(true);
    for (const int score : {100, 700, 300}) first.ReportScore(score, "total");

    List<Games::ScoreResult> results;
    Games::OnPlayerScoresLoaded.Add(this, [&](const Games::ScoreResult& result) { results.push_back(result); });
    // The first object is still alive, so the second finds only what the reports have already
    // written to the file.
    LocalGameServices second(scratchFolder / "games.json");
    second.Authenticate(true);
    second.RetrieveScoresForPlayers({"stranger", first.GetPlayerId()}, "total");
    second.RetrieveScoresForPlayers({"stranger"}, "total");
    RunFrames();

    EXPECT_EQ(failures.Count(), 1) << "the report made while signed out";
    ASSERT_EQ(results.Count(), 2);
    EXPECT_THAT(results[0].scores, ElementsAre(testing::Field(&Games::Score::value, 700)));
    EXPECT_TRUE(results[1].scores.empty());
}

TEST_F(ServicesTest, TheLocalPlayersAchievementsKeepTheirBestProgressAcrossARestart) {
    const EventCounter failures(Games::OnAchievementReportFailed);
    const EventCounter reports(Games::OnAchievementReported);
    LocalGameServices first(scratchFolder / "games.json");
    first.ReportAchievement("ace", 50);
    first.Authenticate(true);
    // Only the highest of the three, 99.9, is kept, and the view cuts it to 99% so that an
    // unfinished achievement does not read as complete. The 250 is held to 100% and its row is
    // marked.
    for (const float percent : {40.0f, 99.9f, 20.0f}) first.ReportAchievement("ace", percent);
    first.ReportAchievement("veteran", 250);
    RunFrames();
    EXPECT_EQ(failures.Count(), 1) << "the report made while signed out";
    EXPECT_EQ(reports.Count(), 4);

    LocalGameServices second(scratchFolder / "games.json");
    second.Authenticate(true);
    Games::viewTexts = [] {
        return Games::ViewTexts{.achievementsTitle = "Medals", .achievements = {{"rookie", "Rookie", "Fly once."}}};
    };
    second.ShowView(Games::View::Achievements, Games::TimeScope::AllTime, "");
    // The texts belong to the class and not to one object, so they are taken back as soon as the
    // view has been built from them.
    Games::viewTexts = {};
    ASSERT_TRUE(AlertView::GetCurrent());
    EXPECT_EQ(AlertView::GetCurrent()->title, "Medals");
    const auto row = [](const std::string& heading, const std::string& detail, const std::string& trail,
                        bool isMarked) {
        return testing::AllOf(testing::Field(&AlertRow::heading, heading), testing::Field(&AlertRow::detail, detail),
                              testing::Field(&AlertRow::trail, trail), testing::Field(&AlertRow::isMarked, isMarked));
    };
    EXPECT_THAT(AlertView::GetCurrent()->rows,
                ElementsAre(row("Rookie", "Fly once.", "", false), row("ace", "", "99%", false),
                            row("veteran", "", "100%", true)))
        << "what the game describes first, then what it does not";
}

TEST_F(ServicesTest, TheLocalFriendsAreThoseOfTheSignInAndRankWithThePlayerOnEachLeaderboard) {
    List<StandInPlayer> world{{"ann", "Ann", {{"total", 500}, {"stage1", 40}}}, {"bo", "Bo", {{"total", 90}}}};
    // The source refers to world rather than copying it, so taking Ann out further down changes
    // what the next sign-in finds.
    LocalGameServices games(scratchFolder / "games.json", [&] { return world; });
    List<List<Games::Player>> players;
    Games::OnPlayerDataLoaded.Add(this, [&](const List<Games::Player>& loaded) { players.push_back(loaded); });
    List<std::string> ranked;
    const auto describe = [&](const Games::ScoreResult& result) {
        List<std::string> entries;
        for (const Games::Score& score : result.scores)
            entries.push_back(Text::Format("{}.{}:{}", score.rank, score.playerName, score.value));
        ranked.push_back(Text::Join(entries, " "));
    };
    Games::OnPlayerScoresLoaded.Add(this, describe);
    Games::OnLeaderboardLoaded.Add(this, describe);

    games.Authenticate(true);
    const std::string me = games.GetPlayerId();
    games.ReportScore(300, "total");
    games.RetrieveFriends(false, false);
    // Strangers are left out and an id asked for twice comes once, so this gives bo and then the
    // player, in the order asked.
    games.LoadPlayerData({"bo", "stranger", me, "bo"}, false, false);
    games.RetrieveScoresForPlayers({"bo", me, "ann"}, "total");
    games.RetrieveScoresForPlayers({"bo", me, "ann"}, "stage1");
    games.RetrieveLeaderboard("total");
    RunFrames();

    ASSERT_EQ(players.Count(), 2);
    EXPECT_THAT(players[0],
                ElementsAre(testing::Field(&Games::Player::name, "Ann"), testing::Field(&Games::Player::name, "Bo")));
    EXPECT_THAT(players[1],
                ElementsAre(testing::Field(&Games::Player::id, "bo"), testing::Field(&Games::Player::id, me)));
    const std::string alias = games.GetPlayerAlias();
    EXPECT_THAT(ranked, ElementsAre(Text::Format("1.Ann:500 2.{}:300 3.Bo:90", alias), "1.Ann:40",
                                    Text::Format("1.Ann:500 2.{}:300 3.Bo:90", alias)));
    Games::viewTexts = [] {
        return Games::ViewTexts{.nameLeaderboard = [](const std::string& id) { return "The " + id; },
                                .formatScore = [](std::int64_t score) { return Text::Format("<{}>", score); }};
    };
    games.ShowView(Games::View::Leaderboards, Games::TimeScope::AllTime, "total");
    Games::viewTexts = {};
    ASSERT_TRUE(AlertView::GetCurrent());
    EXPECT_EQ(AlertView::GetCurrent()->title, "The total");
    List<std::string> lines;
    for (const AlertRow& row : AlertView::GetCurrent()->rows)
        lines.push_back(Text::Format("{} {} {}{}", row.lead, row.heading, row.trail, row.isMarked ? " *" : ""));
    EXPECT_THAT(lines, ElementsAre("1 Ann <500>", Text::Format("2 {} <300> *", alias), "3 Bo <90>"));

    // Who they are is asked again at the next sign-in.
    world.RemoveAt(0);
    games.Authenticate(true);
    games.RetrieveFriends(false, false);
    RunFrames();
    EXPECT_THAT(players.back(), ElementsAre(testing::Field(&Games::Player::name, "Bo")));
}

TEST_F(ServicesTest, TheOtherPilotsComeFromTheFileTheSettingNamesAndAFaultyOneBringsNobody) {
    EXPECT_EQ(StandInPlayer::Load("data/test_players.yaml").Count(), 5);

    std::filesystem::create_directories(scratchFolder / "data");
    std::ofstream(scratchFolder / "data/twice.yaml") << "- {id: a, name: A}\n- {id: a, name: B}\n";
    ServiceSettings::Override("testPlayers", "data/twice.yaml");
    EXPECT_TRUE(StandInPlayer::LoadConfigured().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("twice.yaml:2")));

    ServiceSettings::Override("testPlayers", "");
    EXPECT_TRUE(StandInPlayer::LoadConfigured().empty());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ServicesTest, AScoreThatCannotBeSavedIsReportedAsFailed) {
    const EventCounter failures(Games::OnScoreReportFailed);
    LocalGameServices games(scratchFolder / "blocked/games.json");
    games.Authenticate(true);
    // The file takes the name of the folder that games.json needs, so nothing can be written there
    // from here on.
    std::ofstream(scratchFolder / "blocked") << "a file where the folder should be";

    games.ReportScore(5, "total");
    games.ReportScore(5, "total");
    RunFrames();
    EXPECT_EQ(failures.Count(), 2);
}

TEST_F(ServicesTest, TwoCloudStoresOnOneFileSeeEachOthersChanges) {
    List<std::string> changed;
    CloudStorePlugin::OnKeysChanged.Add(this, [&](const List<std::string>& keys) { changed.push_back(keys.front()); });
    // Both are opened before either writes, so home can learn of b only by reading the file again.
    FileCloudStore home(scratchFolder / "cloud.json");
    FileCloudStore away(scratchFolder / "cloud.json");

    home.SetString("a", "1");
    away.SetString("b", "2");
    EXPECT_TRUE(home.Synchronize());
    // Nothing has changed since the call before, so b is told once and not twice.
    EXPECT_TRUE(home.Synchronize());
    RunFrames();

    EXPECT_THAT(changed, ElementsAre("a", "b"));
    EXPECT_THAT(home.GetAllKeys(), ElementsAre("a", "b"));
    EXPECT_EQ(home.GetString("b"), "2");
}

TEST_F(ServicesTest, EachDamagedCloudFileIsKeptBesideTheEarlierOnes) {
    // The first text breaks off inside a string; the second is well-formed JSON, but a list where
    // an object of keys belongs. Both count as damaged.
    for (const char* damaged : {R"({"a": "cut o)", "[1]"}) {
        std::ofstream(scratchFolder / "cloud.json") << damaged;
        // This store meets the damaged file, sets it aside and writes a new one, which the store
        // in the next line reads without a further warning.
        FileCloudStore(scratchFolder / "cloud.json").SetString("b", "2");
        EXPECT_EQ(FileCloudStore(scratchFolder / "cloud.json").GetString("b"), "2");
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
    EXPECT_TRUE(exists(scratchFolder / "cloud.json.damaged-1") && exists(scratchFolder / "cloud.json.damaged-2"));
}

TEST_F(ServicesTest, SharedPicturesAreKeptSideBySide) {
    const EventCounter finished(SharePlugin::OnFinished);
    const EventCounter cancelled(SharePlugin::OnCancelled);
    std::ofstream(scratchFolder / "shot.png") << "pixels";
    FolderShare share(scratchFolder / "album");

    share.Share({scratchFolder / "shot.png", "Look at this"});
    // The same picture again gets a number of its own, giving shot-002.png, and does not replace
    // the first copy. The missing one counts as cancelled.
    share.Share({scratchFolder / "shot.png"});
    share.Share({scratchFolder / "missing.png"});
    RunFrames();

    EXPECT_EQ(finished.Count(), 2);
    EXPECT_EQ(cancelled.Count(), 1);
    EXPECT_TRUE(exists(scratchFolder / "album/shot-002.png"));
}

TEST_F(ServicesTest, SharedTextsGoOnTheClipboardOrSayWhyNot) {
    std::vector<std::string> activities, failures, clipboard;
    SharePlugin::OnFinished.Add(this, [&](const std::string& activity) { activities.push_back(activity); });
    SharePlugin::OnFailed.Add(this, [&](const std::string& why) { failures.push_back(why); });
    const EventCounter cancelled(SharePlugin::OnCancelled);
    // The function given to the share acts as its clipboard: an empty answer means that the text
    // was taken, and any other is the reason for the failure, which reaches OnFailed unchanged.
    FolderShare share(scratchFolder / "album", [&](const std::string& text) {
        clipboard.push_back(text);
        return std::string();
    });
    FolderShare unplugged(scratchFolder / "album", [](const std::string&) { return std::string("no clipboard"); });

    share.Share({"Come and fly", "veltrane.example"});
    share.Share({""});
    unplugged.Share({"Come and fly"});
    // Without a window there is no clipboard, and the desktop's own says so.
    FolderShare(scratchFolder / "album").Share({"Come and fly"});
    RunFrames();

    EXPECT_THAT(clipboard, ElementsAre("Come and fly\nveltrane.example"));
    EXPECT_THAT(activities, ElementsAre(SharePlugin::clipboardActivity));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "no clipboard");
    EXPECT_FALSE(failures[1].empty());
    EXPECT_EQ(cancelled.Count(), 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no clipboard"), HasSubstr("clipboard")));
}

/// Puts an opener that only writes down its arguments in place of the desktop's.
class DesktopLinksTest : public GameTest {
protected:
    DesktopLinksTest() {
        const std::filesystem::path opener = scratchFolder / "xdg-open";
        // The script adds its arguments, joined by blanks, as a line to xdg-open.log beside it.
        // Some tests later replace its text, and the file then keeps the right to run that is
        // given here.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >>\"$0.log\"\n";
        permissions(opener, std::filesystem::perms::owner_all);
        // The scratch folder becomes the whole of PATH, so no real opener is found through it.
        // Scripts therefore use what the shell itself has, such as printf, or a full path like
        // /bin/sleep.
        setenv("PATH", scratchFolder.c_str(), true);
    }

    // Waits about ten seconds at most, in 1000 tries of 10 milliseconds, for the opener's first
    // line and gives an empty string if none comes. The log is opened anew each time because it
    // does not exist until an opener has run.
    std::string AwaitOpened() const {
        std::string line;
        for (int tries = 0; tries < 1000 && line.empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::getline(std::ifstream(scratchFolder / "xdg-open.log"), line);
        }
        return line;
    }
};

TEST_F(DesktopLinksTest, OnlyTheDesktopOpensLinksAndOnlyWebAndMailOnes) {
    InstallLocalServices();
    Application::OpenURL("https://example.invalid/too-early");
    InstallDesktopServices();
    // None of these is a web or mail address; the second would even read as an option to the
    // opener.
    for (const char* url : {"file:///etc/passwd", "--manual", "app://page"}) Application::OpenURL(url);

    // A shell would act on the $(), the semicolon and the quotes, so the line in the log must
    // match the address character for character.
    const std::string hostile = "https://example.invalid/$(echo x);y 'z'";
    Application::OpenURL(hostile);
    EXPECT_EQ(AwaitOpened(), hostile);
}

TEST_F(DesktopLinksTest, AMailBecomesPlainTextInAnAddress) {
    // The & and = of the subject become %26 and %3D, so they cannot begin a field of their own. In
    // the body the tags go, the break becomes %0D%0A and the link is written as its text with its
    // target in brackets.
    DesktopDevice(scratchFolder).ShowMailComposer({"a@b.c", "Hi&bcc=x", "<b>Go</b><br><a href='u'>here</a>", true});
    EXPECT_EQ(AwaitOpened(), "mailto:a@b.c?subject=Hi%26bcc%3Dx&body=Go%0D%0Ahere%20%28u%29");
}

// A double click on a link or on the invitation asks twice at once, and the desktop would open the page, or write the
// mail, twice; another address is opened all the same.
TEST_F(DesktopLinksTest, TheSameAddressAskedAgainAtOnceIsOpenedOnce) {
    DesktopDevice device(scratchFolder);
    // The link and the mail take turns, so remembering only the last address would not be enough:
    // when the page is asked for again, the mail has been handed on in between. A repeat that is
    // not opened still returns true.
    for (int press = 0; press < 2; ++press) {
        EXPECT_TRUE(device.OpenUrl("https://example.invalid/page"));
        EXPECT_TRUE(device.ShowMailComposer({"a@b.c", "Hi", "Go", false}));
    }
    EXPECT_TRUE(device.OpenUrl("https://example.invalid/other"));

    const auto readOpened = [this] {
        // Openers run side by side and write in no fixed order. The multiset sorts the lines and,
        // unlike a set, still shows an address that was opened twice.
        std::multiset<std::string> opened;
        std::ifstream log(scratchFolder / "xdg-open.log");
        for (std::string line; std::getline(log, line);) opened.insert(line);
        return opened;
    };
    for (int tries = 0; tries < 1000 && readOpened().size() < 3; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Each opener was started before the last of them had written its line.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(readOpened(), ElementsAre("https://example.invalid/other", "https://example.invalid/page",
                                          "mailto:a@b.c?subject=Hi&body=Go"));

    // Once the first opener has had all the time it may take to answer, a press is a new one.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(device.OpenUrl("https://example.invalid/page"));
    for (int tries = 0; tries < 1000 && readOpened().size() < 4; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readOpened().count("https://example.invalid/page"), 2);
}

// A refusal is told at once, and a press right after it, within the time that a double click is kept out, is a new
// try that is told again: it was once taken for the double click and met with nothing.
TEST_F(DesktopLinksTest, AnAddressThatNothingTookIsHandedOnAgainAtOnce) {
    std::ofstream(scratchFolder / "xdg-open") << "#!/bin/sh\nexit 3\n";
    DesktopDevice device(scratchFolder);
    int refusals = 0;
    for (int press = 1; press <= 2; ++press) {
        // The refusal comes in a frame and not from the call, so the loop below runs frames for
        // some 600 milliseconds at most and stops as soon as this press has been answered.
        EXPECT_TRUE(device.OpenUrl("https://example.invalid/page", [&refusals] { ++refusals; }));
        for (int frame = 0; frame < 60 && refusals < press; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames();
        }
        EXPECT_EQ(refusals, press);
    }
    EXPECT_THAT(TakeWarnings(), Each(HasSubstr("Nothing on this desktop opened")));
}

// The opener is there but nothing on the desktop takes the address: it ends with an error, which is no success. The
// game goes on meanwhile, and hears of the refusal in a later frame.
TEST_F(DesktopLinksTest, AnOpenerThatEndsWithAnErrorOpenedNothing) {
    const std::filesystem::path opener = scratchFolder / "xdg-open";
    const std::filesystem::path answer = scratchFolder / "answer";
    // The opener answers only once the test lets it, so a caller that waited for it would never see it refuse.
    const std::string awaitAnswer = "while [ ! -e '" + answer.string() + "' ]; do /bin/sleep 0.01; done\n";
    // Four openers: one that succeeds, one that fails at once, one that fails only after the
    // answer file appears, and one that sleeps for 3 seconds, longer than the 1.8 seconds that the
    // loop's 120 pauses of 15 milliseconds add up to. The last counts as opened.
    const std::pair<std::string, bool> cases[] = {
        {"exit 0", true}, {"exit 3", false}, {awaitAnswer + "exit 3", false}, {"/bin/sleep 3", true}};
    for (const auto& [script, opens] : cases) {
        std::filesystem::remove(answer);
        std::ofstream(opener) << "#!/bin/sh\n" << script << "\n";
        int refusals = 0;
        const auto refuse = [&refusals] { ++refusals; };
        // The device is a temporary and gone after this line, yet the refusal must still arrive.
        EXPECT_TRUE(DesktopDevice(scratchFolder).OpenUrl("https://example.invalid/page", refuse)) << script;
        EXPECT_TRUE(DesktopDevice(scratchFolder).ShowMailComposer({"a@b.c", "Hi", "Go", false}, refuse)) << script;
        // No frame has run since the calls, so even an opener that failed at once has not been
        // heard of yet.
        EXPECT_EQ(refusals, 0) << script;
        // Creates the file that the waiting script looks for. The braces are needed: with
        // parentheses the line would declare a new variable named answer and open nothing.
        std::ofstream{answer};
        // Past the opener's deadline, whatever it has done by then.
        for (int frame = 0; frame < 120 && refusals < 2; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            RunFrames();
        }
        EXPECT_EQ(refusals, opens ? 0 : 2) << script;
        if (!opens) {
            EXPECT_THAT(TakeWarnings(), Each(HasSubstr("Nothing on this desktop opened"))) << script;
        }
    }
}

// A link that nothing opens is still told to the player, however late the desktop says so.
TEST_F(DesktopLinksTest, ALinkThatNothingOpenedIsToldInAnAlert) {
    std::ofstream(scratchFolder / "xdg-open") << "#!/bin/sh\n/bin/sleep 0.2\nexit 3\n";
    InstallDesktopServices();
    NativeUtils::OpenLink("https://example.invalid/page");
    EXPECT_FALSE(AlertView::GetCurrent());
    for (int frame = 0; frame < 120 && !AlertView::GetCurrent(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        RunFrames();
    }
    ASSERT_TRUE(AlertView::GetCurrent());
    EXPECT_THAT(AlertView::GetCurrent()->message, HasSubstr("https://example.invalid/page"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Nothing on this desktop opened")));
}

TEST_F(ServicesTest, AProfileKeepsItsOwnDeviceIdentifier) {
    InstallDesktopServices();
    // Takes the identifier and empties the system info, so that the next installation has to fill
    // in the same one again from what was kept.
    const std::string identifier = std::exchange(SystemInfo::Edit(), {}).uniqueIdentifier;
    EXPECT_NE(identifier, SystemInfo::GetDeviceUniqueIdentifier());

    InstallDesktopServices();
    EXPECT_EQ(identifier, SystemInfo::GetDeviceUniqueIdentifier());
    EXPECT_THAT(SystemInfo::GetOperatingSystem(), testing::MatchesRegex("[A-Za-z]+ kernel [0-9]+(\\.[0-9]+)*"));
}

TEST_F(ServicesTest, ThePlayersNameIsTheFullNameElseTheLoginNeverTheMachine) {
    // The full name ends at the first comma, which cuts off the room and the telephone number.
    // When what is left is blank, or there is no field at all and the pointer is null, the login
    // takes its place.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Ada Lovelace,Room 12,555-0100,,", "ada", "Ada Lovelace"},
        {"Ада Лавлейс", "ada", "Ада Лавлейс"},
        {",Room 12", "ada", "ada"},
        {"  ", "ada", "ada"},
        {nullptr, "ada", "ada"},
    };
    for (const auto& [gecos, login, name] : cases) EXPECT_EQ(GetUserNameFrom(gecos, login), name) << login;

    SystemInfo::Edit().name = "vm";
    SystemInfo::Edit().userName = "Ada Lovelace";
    LocalGameServices games(scratchFolder / "games.json");
    games.Authenticate(true);
    EXPECT_EQ(games.GetPlayerAlias(), "Ada Lovelace");
}

TEST(LocaleTest, ReadsLanguageAndCountry) {
    using enum SystemLanguage;
    // The country follows the underscore, and an encoding after a dot or a variant after @ is
    // dropped. For Chinese the country also decides the language: TW gives the traditional one, CN
    // does not. C names no language, so it is unknown.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"pt_BR.UTF-8", Portuguese, "BR"},
        {"de_DE@euro", German, "DE"},
        {"ja", Japanese, ""},
        {"zh_CN", Chinese, "CN"},
        {"zh_TW", ChineseTraditional, "TW"},
        {"C.UTF-8", Unknown, ""},
        {"", Unknown, ""},
    };
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(Locale::Parse(name).language, language) << name;
        EXPECT_EQ(Locale::Parse(name).countryCode, country) << name;
    }
}

}  // namespace
