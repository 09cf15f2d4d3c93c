/*
 * Checks how progress from elsewhere is merged into local saves, through the cloud and through a
 * server download. The first cloud tests call the merge directly or drive the controller, where a
 * pause merges the waiting snapshot and pushes the result. Device tests repeat this with real
 * pilot processes whose profiles share one cloud file. Server tests mostly upload a save from the
 * support panel or set a canned reply, then download it and check that nothing local has gone
 * down.
 */
#include <fstream>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/server_protocol.h"
#include "online/sync/cloud_prefs.h"
#include "online/sync/cloud_save_sync.h"
#include "online/sync/cloud_sync_controller.h"
#include "online/sync/server_save_sync.h"
#include "online/tools/save_data_panel.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "support/fake_plugins.h"
#include "support/game_server.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace {

using namespace PrefKeys;
using testing::SizeIs;

constexpr PlayMode campaign = PlayMode::Campaign;

// Gives the form in which scrambled entries travel, for keys and values alike. Plain entries, such
// as missions and playCount, are sent as they are.
std::string Hide(std::string_view text) { return PrefsStore::Scramble(text); }

/// Plays the steps in a pilot of its own, as a device with its own saves. Every device shares the cloud file.
ShellResult PlayOnDevice(const std::filesystem::path& folder, const std::string& device,
                         const List<std::string>& steps) {
    // The stream is a temporary, closed at the end of this statement, so the steps are on disk
    // before the pilot starts.
    std::ofstream(folder / (device + ".pilot")) << Text::Join(steps, "\n") << '\n';
    const std::filesystem::path pilot = GetBuildFolder() / "veltrane-pilot";
    // The device name is also the profile, so a later call with the same folder and name goes on
    // from that device's saves. The cloud file belongs to the folder and is common to its devices.
    return RunShell(folder, Text::Format("VELTRANE_CLOUD_FILE=\"$PWD/cloud.json\" '{}' --profile {} {}.pilot",
                                         pilot.string(), device, device));
}

class CloudSyncTest : public GameTest {
protected:
    static void MergeScrambled(const std::string& key, const char* text) {
        CloudSaveSync::Merge(Hide(key), Hide(text));
    }

    FakeCloudStore& cloud = InstallFake<FakeCloudStore>();
    CloudSyncController& controller = Add<IosCloudSyncController>();
    ItemStore& store = Spawn<ItemStore>("prefab: managers/item_store");
};

TEST_F(CloudSyncTest, EachScrambledValueFollowsItsRule) {
    struct Case {
        std::string key;
        // An empty text means that the key is not stored at all before the merge.
        const char* local;
        const char* remote;
        const char* merged;
    };
    // Card pieces are joined as bits, 15 | 16 = 31 and 7 | 5 = 7, and a negative set is ignored.
    // Upgrade levels stop at a cap: 35 becomes 30. Attempts take the smaller count, 6 and 2 giving
    // 2, but a remote count does not fill in a missing one. First kills take the earlier date,
    // read as day, month, year: 30/9/2030 comes before 1/10/2030, though as text it would sort
    // after it. 31/2/2030 is no real date and is ignored.
    const List<Case> cases = {
        {BestScore(campaign, 8), "50", "70", "70"},
        {BestScore(PlayMode::Arena, 1), "70", "50", "70"},
        // No count goes beyond what play can give: a permanent item stops at its largest count...
        {Item(3), "2", "4", "3"},
        {Item(9), "", "7", "1"},
        {Item(2), "1", "2", "2"},
        {Item(1), "2", "2", "2"},
        // ...and a timed item counts one from its first grant on, and its effect is multiplied by its count.
        {Item(30), "", "4", "1"},
        {Item(25), "0", "2147483647", "1"},
        {Item(26), "1", "3", "1"},
        {CardPieces(9), "15", "16", "31"},
        {CardPieces(1), "3", "-1", "3"},
        {CardPieces(2), "7", "5", "7"},
        {UpgradeLevel(2), "", "35", "30"},
        {UpgradeLevel(3), "", "0", "0"},
        {BossKills(9, 3), "5", "3", "3"},
        {BossKills(1, 0), "", "8", "8"},
        {BossKills(2, 0), "4", "-1", "4"},
        {BossAttempts(1, 0), "", "8", ""},
        {BossAttempts(1, 1), "6", "many", "6"},
        {BossAttempts(1, 2), "6", "2", "2"},
        {BossFirstKill(1, 0), "1/10/2030", "30/9/2030", "30/9/2030"},
        {BossFirstKill(1, 1), "", "2/1/2031", "2/1/2031"},
        {BossFirstKill(1, 2), "9/3/2030", "31/2/2030", "9/3/2030"},
        {BossFirstKill(1, 3), "9/3/2030", "1/1/2031", "9/3/2030"},
    };
    const EventCounter items(CloudSaveSync::OnItemValueRaised);
    const EventCounter cards(CloudSaveSync::OnSlotValueRaised);
    for (const auto& [key, local, remote, merged] : cases) {
        if (*local) PrefsStore::SetScrambledString(key, local);
        MergeScrambled(key, remote);
        EXPECT_EQ(PrefsStore::GetScrambledString(key), merged) << key;
    }
    // The raised items are 3, 9, 2, 30 and 25; items 1 and 26 already stood at their final value.
    // Card 9 alone gained pieces.
    EXPECT_EQ(items.Count(), 5);
    EXPECT_EQ(cards.Count(), 1);
    EXPECT_EQ(store.GetCount(Item(3)), 3);
}

TEST_F(CloudSyncTest, MissionsArriveAsDoneAndSeen) {
    const std::string key = Mission(campaign, 8, 3, 3);
    // The order is local, remote, merged. A remote 2 turns a local 0 into 1, not 2. A local 2
    // stays against a remote 2 but becomes 1 against a remote 1, and a remote 0 takes nothing
    // away.
    for (const auto [local, remote, merged] : List<std::array<int, 3>>{{2, 1, 1}, {0, 2, 1}, {2, 2, 2}, {1, 0, 1}}) {
        PrefsStore::SetInt(key, local);
        CloudSaveSync::Merge(key, std::to_string(remote));
        EXPECT_EQ(PrefsStore::GetInt(key), merged) << local << " and " << remote;
    }
}

TEST_F(CloudSyncTest, OnlyAHigherLevelCancelsATimer) {
    PlayerProgress::SetPhase(PlayerProgress::phaseFirstRun);
    PrefsStore::SetScrambledInt(TimerRunning("U0"), 1);
    // An equal level must leave the running timer alone. The 1 that follows is higher, so it stops
    // the timer and also ends the first run phase.
    MergeScrambled(UpgradeLevel(0), "0");
    EXPECT_EQ(PrefsStore::GetScrambledInt(TimerRunning("U0")), 1);
    MergeScrambled(UpgradeLevel(0), "1");
    EXPECT_EQ(PrefsStore::GetScrambledInt(TimerRunning("U0")), 0);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel0(), 1);
    EXPECT_EQ(PlayerProgress::GetPhase(), PlayerProgress::phaseRegular);
}

TEST_F(CloudSyncTest, TwoDevicesMeetInEitherOrder) {
    const auto push = [&](int state, int score, int pieces) {
        // Wiping the preferences and the local copy of the cloud values makes this a new device.
        // The resume comes before the pause so that the cloud's values are taken in before the
        // merged result is sent.
        PlayerPrefs::DeleteAll();
        CloudPrefs::ClearLocal();
        PrefsStore::SetInt(StageState(campaign, 2), state);
        PrefsStore::SetScrambledInt(BestScore(campaign, 1), score);
        PrefsStore::SetScrambledInt(CardPieces(2), pieces);
        controller.OnApplicationPause(false);
        controller.OnApplicationPause(true);
    };
    push(2, 100, 1);
    push(1, 900, 6);
    const std::string merged = cloud.values[cloudEntry];
    // The second order has to start from an empty cloud, or it would find the first order's result
    // there and prove nothing.
    cloud.values.clear();
    push(1, 900, 6);
    push(2, 100, 1);
    EXPECT_EQ(cloud.values[cloudEntry], merged);
    // Each value is settled by itself: state 2 comes from one device, score 900 from the other,
    // and the pieces from both, 1 | 6 = 7.
    EXPECT_EQ(PrefsStore::GetInt(StageState(campaign, 2)), 2);
    EXPECT_EQ(PrefsStore::GetScrambledInt(BestScore(campaign, 1)), 900);
    EXPECT_EQ(PrefsStore::GetScrambledInt(CardPieces(2)), 7);
}

TEST_F(CloudSyncTest, ASnapshotWaitsForAPushWithTheSyncOnAndIsMergedOnce) {
    const EventCounter merges(CloudSyncController::OnRemoteValuesMerged);
    const EventCounter enabled(CloudSyncController::OnCloudEnabled);
    controller.Disable();
    cloud.ChangeRemotely(cloudEntry, R"({"playCount": "9"})");
    RunFrames(2);
    // With the sync off, this pause must leave the snapshot waiting. Enabling does not merge it
    // either, and a second Enable raises no second event.
    controller.OnApplicationPause(true);
    controller.Enable();
    controller.Enable();
    EXPECT_EQ(enabled.Count(), 1);
    EXPECT_EQ(PrefsStore::GetInt(playCount), 0);

    // The first pause with the sync on merges the snapshot; the quit right after must not merge it
    // again.
    controller.OnApplicationPause(true);
    controller.OnApplicationQuit();
    EXPECT_EQ(PrefsStore::GetInt(playCount), 9);
    EXPECT_EQ(merges.Count(), 1);
}

TEST_F(CloudSyncTest, BadMembersAreSkippedAndABadEntryLosesNothing) {
    // Three members are bad: a value that cannot be unscrambled, an unknown key, and a number
    // where text is expected. They account for the three warnings below, and the entry cut to 30
    // characters, no longer valid JSON, for the one error.
    const Json entry = Json::MakeObject({{Hide(Item(1)), "zz-zz"}, {"old", "1"}, {Hide(Item(2)), 5}, {playCount, "4"}});
    for (const std::string& text : {entry.Serialize(), entry.Serialize().substr(0, 30)}) {
        cloud.ChangeRemotely(cloudEntry, text);
        RunFrames(2);
        controller.PushLocalValues();
        // In the second round the 4 merged earlier is still held locally, so the push replaces the
        // broken entry with it.
        EXPECT_EQ(cloud.values[cloudEntry], R"({"playCount":"4"})");
    }
    EXPECT_THAT(TakeWarnings(), SizeIs(3));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

/// Each device is a process of its own with its own saves, and they share a cloud file.
class DevicesTest : public GameTest {
protected:
    static List<std::string> Steps(std::initializer_list<List<std::string>> parts) {
        List<std::string> steps;
        for (const List<std::string>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
        return steps;
    }
};

TEST_F(DevicesTest, TwoDevicesMeetThroughTheCloudInEitherOrder) {
    const List<std::string> one = {
        "set int " + StageState(campaign, 2) + " 2", "set scrambled " + BestScore(campaign, 1) + " 100",
        "set scrambled " + CardPieces(2) + " 1", "set int " + Mission(campaign, 2, 0, 0) + " 1"};
    const List<std::string> other = {"set int " + StageState(campaign, 2) + " 1",
                                     "set scrambled " + BestScore(campaign, 1) + " 900",
                                     "set scrambled " + CardPieces(2) + " 6", "set scrambled " + Item(3) + " 3"};
    // A pause pushes what the device holds, after merging what it read from the cloud as it started.
    const List<std::string> sync = {"load boot", "wait frames 3", "suspend 1 seconds"};
    const List<std::string> merged = {
        "expect pref " + StageState(campaign, 2) + " = 2", "expect scrambled " + BestScore(campaign, 1) + " = 900",
        "expect scrambled " + CardPieces(2) + " = 7", "expect pref " + Mission(campaign, 2, 0, 0) + " = 1",
        "expect scrambled " + Item(3) + " = 3"};
    for (const auto& [order, first, second] : {std::tuple{"one-first", one, other}, {"other-first", other, one}}) {
        SCOPED_TRACE(order);
        const std::filesystem::path folder = scratchFolder / order;
        std::filesystem::create_directories(folder);
        // A braced list is evaluated from left to right, so the devices run in this order. The
        // first one returns at the end because its earlier visit came before the second had pushed
        // anything.
        for (const ShellResult& run : {PlayOnDevice(folder, "first", Steps({first, sync})),
                                       PlayOnDevice(folder, "second", Steps({second, sync, merged})),
                                       PlayOnDevice(folder, "first", Steps({sync, merged}))}) {
            EXPECT_TRUE(run.succeeded) << run.output;
        }
    }
}

TEST_F(DevicesTest, ADeviceBackOnItsBackupTakesTheCloudsNewerProgressAndGivesBackNoLess) {
    const std::string state = StageState(campaign, 2);
    const std::string plays = playCount;
    const List<std::string> sync = {"load boot", "wait frames 3", "suspend 1 seconds"};
    const List<std::string> newer = {"expect pref " + state + " = 2", "expect pref " + plays + " = 7"};
    ASSERT_TRUE(PlayOnDevice(scratchFolder, "first", Steps({{"set int " + state + " 1"}, sync})).succeeded);
    ASSERT_TRUE(
        PlayOnDevice(scratchFolder, "second", Steps({{"set int " + state + " 2", "set int " + plays + " 7"}, sync}))
            .succeeded);
    // Garbage in the middle of the first device's save sends it back to its backup, which knows only the older state.
    std::fstream(scratchFolder / "first" / "save.db", std::ios::in | std::ios::out | std::ios::binary).seekp(100)
        << std::string(4000, 'x');

    const ShellResult restored = PlayOnDevice(scratchFolder, "first", Steps({sync, newer}));
    EXPECT_TRUE(restored.succeeded) << restored.output;
    EXPECT_THAT(restored.output, testing::HasSubstr("backup has been restored"));
    // A device without saves of its own shows what the cloud holds now, and so whether the
    // restored device pushed its older state over the newer one.
    const ShellResult fresh = PlayOnDevice(scratchFolder, "third", Steps({sync, newer}));
    EXPECT_TRUE(fresh.succeeded) << fresh.output;
}

class ServerSyncTest : public GameTest {
protected:
    /// Whether it was merged.
    bool Download() {
        // The counters must exist before the request. The second request comes while the first is
        // still open and must neither send nor report anything, hence one event for the two.
        const EventCounter merged(ServerSaveSync::OnDownloadMerged);
        const EventCounter failed(ServerSaveSync::OnDownloadFailed);
        sync.RequestDownload();
        sync.RequestDownload();
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return merged.Count() + failed.Count() == 1; }));
        return merged.Count() == 1;
    }
    static SaveDataPanel& OpenPanel() {
        LoadScene("save_data");
        RunFrames();
        return *FindObjectOfType<SaveDataPanel>();
    }

    GameServer server;
    // Opening the panel loads a scene, which would destroy an ordinary object, so this one is
    // marked to survive it.
    ServerSaveSync& sync = []() -> ServerSaveSync& {
        auto& made = Add<ServerSaveSync>();
        DontDestroyOnLoad(made.GetGameObject());
        return made;
    }();
};

TEST_F(ServerSyncTest, WhatSupportUploadsIsRestoredWithoutLoweringAnything) {
    PlayerProgress::SetPhase(PlayerProgress::phaseFirstRun);
    SaveDataPanel& panel = OpenPanel();
    panel.ResetUpgrades();
    panel.OnUpgradeSlider(UpgradeKind::U0, 3);
    panel.FillStageFlags(2, campaign);
    panel.NextItem();
    panel.NextCard();
    // Seven presses go past both limits: the item stops at 3, and the card at 31, which is five
    // pieces, 1 + 2 + 4 + 8 + 16.
    for (int press = 0; press < 7; ++press) {
        panel.IncreaseItem();
        panel.IncreaseCard();
    }
    panel.AddStarAmount();
    panel.SendUpload();
    EXPECT_EQ(panel.GetStatus(), "Enter the player's code first");
    panel.uploadCode = ServerSaveSync::GetDeviceCode();
    EXPECT_THAT(panel.uploadCode, testing::MatchesRegex("[0-9A-F]{5}"));
    panel.SendUpload();
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return panel.uploadCode.empty(); }));
    EXPECT_EQ(PrefsStore::GetScrambledInt(CardPieces(2)), 0) << "the next player would get this card";

    // The upload holds U1 at 0, so a plain overwrite would lose this level 6.
    PlayerProgress::RaiseUpgradeLevel1(6);
    ASSERT_TRUE(Download());
    EXPECT_THAT(server.GetForms(ServerPaths::downloadSave), SizeIs(1));
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel0(), 3);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel1(), 6);
    // Unlike the cloud merge, a download that raises U0 leaves the phase alone.
    EXPECT_EQ(PlayerProgress::GetPhase(), PlayerProgress::phaseFirstRun);
    EXPECT_EQ(PlayerProgress::GetStars(), 5000);
    EXPECT_EQ(PrefsStore::GetInt(Mission(campaign, 2, 3, 3)), 1);
    EXPECT_EQ(PrefsStore::GetScrambledInt(Item(2)), 3);
    EXPECT_EQ(PrefsStore::GetScrambledInt(CardPieces(2)), 31);
}

TEST_F(ServerSyncTest, ADeviceRestoresWhatSupportUploadedWithoutLoweringAnything) {
    SaveDataPanel& panel = OpenPanel();
    panel.ResetUpgrades();
    panel.OnUpgradeSlider(UpgradeKind::U0, 3);
    panel.FillStageFlags(2, campaign);
    panel.NextCard();
    // Two presses add the pieces 1 and 2, together 3; joined with the 16 the device holds, they
    // make the 19 expected below.
    for (int press = 0; press < 2; ++press) panel.IncreaseCard();
    panel.AddStarAmount();
    panel.uploadCode = ServerSaveSync::GetDeviceCode();
    panel.SendUpload();
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return panel.uploadCode.empty(); }));

    // The upload holds level 0 for U1 and two pieces of the second card.
    const ShellResult run = PlayOnDevice(
        scratchFolder, "player",
        {"set scrambled " + UpgradeLevel(1) + " 6", "set scrambled " + CardPieces(2) + " 16", "load boot",
         "load settings", "wait screen SettingsScreen", "tap Restore", "timeout 600",
         "wait scrambled " + UpgradeLevel(0) + " = 3", "expect scrambled " + UpgradeLevel(1) + " = 6",
         "expect scrambled " + CardPieces(2) + " = 19", "expect pref " + Mission(campaign, 2, 3, 3) + " = 1",
         "expect scrambled " + std::string(stars) + " >= 5000"});
    EXPECT_TRUE(run.succeeded) << run.output;
    EXPECT_THAT(server.GetForms(ServerPaths::downloadSave), SizeIs(1));
}

TEST_F(ServerSyncTest, TheStarBonusNeitherLowersNorOverflows) {
    PlayerProgress::SetStars(10);
    const std::string mission = Mission(campaign, 1, 0, 0);
    // The bonus is added at every download, even the same one twice: 10, 110, 210. A negative
    // bonus is ignored, and the last one stops at the largest int instead of wrapping round.
    for (const auto& [bonus, stars] : {std::pair{"100", 110}, {"100", 210}, {"-50", 210}, {"2147483647", 2147483647}}) {
        server.Answer(ServerPaths::downloadSave,
                      Json::MakeObject({{Hide(starBonus), Hide(bonus)}, {mission, "2"}}).Serialize());
        ASSERT_TRUE(Download());
        EXPECT_EQ(PlayerProgress::GetStars(), stars);
    }
    // A download keeps the 2, where the cloud merge would have stored 1.
    EXPECT_EQ(PrefsStore::GetInt(mission), 2);
}

TEST_F(ServerSyncTest, ABadValueIsSkippedAndNeitherPiecesNorTimersAreLost) {
    PrefsStore::SetScrambledInt(CardPieces(1), 15);
    for (const char* kind : {"U0", "U1"}) PrefsStore::SetScrambledInt(TimerRunning(kind), 1);
    const Json reply = Json::MakeObject({{Hide(Item(1)), "zz-zz"},
                                         {Hide(UpgradeLevel(0)), Hide("0")},
                                         {Hide(UpgradeLevel(1)), Hide("0")},
                                         {Hide(CardPieces(1)), Hide("16")}});
    server.Answer(ServerPaths::downloadSave, reply.Serialize());
    const EventCounter cards(ServerSaveSync::OnSlotValueRaised);
    // The second round brings the same pieces again, and 31 | 16 is still 31, so no second event
    // is due. Level 0 is no higher than the local level and leaves the timers running.
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(Download());

    EXPECT_FALSE(PrefsStore::HasScrambledKey(Item(1)));
    EXPECT_EQ(PrefsStore::GetScrambledInt(CardPieces(1)), 31);
    EXPECT_EQ(cards.Count(), 1);
    for (const char* kind : {"U0", "U1"}) EXPECT_EQ(PrefsStore::GetScrambledInt(TimerRunning(kind)), 1) << kind;
}

TEST_F(ServerSyncTest, BadRepliesAndAWrongSecretFail) {
    // Set after the server was made, so the upload goes out with a secret it does not accept. The
    // code stays in the field after the failure, while a finished upload clears it.
    setenv("VELTRANE_REQUEST_SECRET", "guessed", 1);
    SaveDataPanel& panel = OpenPanel();
    panel.uploadCode = "ABCDE";
    panel.SendUpload();
    EXPECT_TRUE(LoopbackServer::RunUntil([&] { return panel.GetStatus() == "The upload failed"; }));
    EXPECT_EQ(panel.uploadCode, "ABCDE");

    // In turn: nothing, JSON cut short, an array where an object is needed, and nine mebibytes of
    // text.
    for (const std::string& reply : List<std::string>{"", "{\"playC", "[1]", std::string(9 << 20, 'x')}) {
        server.Answer(ServerPaths::downloadSave, reply);
        EXPECT_FALSE(Download());
    }
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(ServerSyncTest, TheStageEditorKeepsDifficultiesInOrder) {
    SaveDataPanel& panel = OpenPanel();
    panel.FillStageFlags(3, campaign);
    // Leaves a gap in difficulty 1. Applying a single flag for difficulty 2 must fill the lower
    // ones again and empty the higher one, which gives the counts 4, 4, 1 and 0.
    PrefsStore::SetInt(Mission(campaign, 3, 1, 0), 0);
    panel.EditStageFlags(3, 2, campaign);
    StageFlagsEditor& editor = *FindObjectOfType<StageFlagsEditor>();
    EXPECT_THAT(editor.toggles, testing::Each(true));
    editor.toggles = {true, false, false, false};
    editor.Apply();

    List<int> done;
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        done.push_back(std::ranges::count(StageFlagsEditor::ReadFlags(3, difficulty, campaign), true));
    }
    EXPECT_THAT(done, testing::ElementsAre(4, 4, 1, 0));
    EXPECT_EQ(PrefsStore::GetInt(StageState(campaign, 3)), 2);
    EXPECT_FALSE(editor.IsOpen());
}

}  // namespace
