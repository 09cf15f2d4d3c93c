// Inputs that become the player's saves: the save database, values from the cloud, and the files of the local
// services that stand in for a platform's plug-ins.

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "fuzz/fuzzing.h"
#include "online/server_json.h"
#include "online/sync/cloud_save_sync.h"
#include "online/sync/save_merge.h"
#include "online/sync/save_registry.h"
#include "pilot/progress_figures.h"
#include "platform/services/local/file_cloud_store.h"
#include "platform/services/local/local_game_services.h"
#include "platform/services/service_messages.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/pref_database.h"
#include "platform/storage/profile.h"
#include "progression/upgrades/upgrade_kind.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* probeKey = "fuzzProbe";
constexpr int probeValue = 7;

/// A player some way into the game, in the form the preferences keep.
PrefTable MakePlayer(int step) {
    // Fills the shared PrefCache and returns a copy of its values. Some callers drop the copy and
    // go on with the cache, so both results matter. Emptying the cache first makes the table
    // depend on step alone.
    PrefCache& cache = PrefCache::Get();
    cache = {};
    PrefsStore::SetScrambledInt(PrefKeys::stars, 1200 + 300 * step);
    PrefsStore::SetInt(PrefKeys::starsSpent, 4000);
    PrefsStore::SetInt(PrefKeys::playCount, 30 + step);
    for (const UpgradeKind kind : allUpgradeKinds) {
        const int number = static_cast<int>(kind);
        // Values do not simply rise with step: for number 1, steps 1, 2 and 3 give 7, 3 and -1. A
        // merge of two such players thus finds keys where either side is ahead.
        PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(number), (number * 3 + step * 5) % 9 - 1);
    }
    for (int item = 1; item <= SaveRegistry::itemCount; item += 3) {
        PrefsStore::SetScrambledInt(PrefKeys::Item(item), (item + step) % 4);
    }
    for (int card = 1; card <= SaveRegistry::cardCount; ++card) {
        PrefsStore::SetScrambledInt(PrefKeys::CardPieces(card), (card * 7 + step * 11) % 32);
    }
    for (int level = 1; level <= GameState::stageCount; ++level) {
        // Levels below 3 + step get 2, that level gets 1 and later ones 0; with step 0 the row
        // begins 2, 2, 1, 0.
        PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, level), level < 3 + step ? 2 : level == 3 + step);
        PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, level), 1000 * level * (step + 1));
        // step % 4 picks a different mission for each of the steps 0 to 3, so two such players
        // hold missions that the other lacks.
        PrefsStore::SetInt(PrefKeys::Mission(PlayMode::Campaign, level, step % 4, 0), 1);
    }
    PrefsStore::SetScrambledInt(PrefKeys::BossKills(2, 0), 3 - step);
    PrefsStore::SetScrambledString(PrefKeys::BossFirstKill(2, 0), "12/3/2031");
    PrefsStore::SetFloat(PrefKeys::musicVolume, 0.4f);
    PrefsStore::SetString(PrefKeys::itemsSavedAt, "2031-04-09 17:05:00");
    cache.unsavedKeys.clear();
    return cache.values;
}

// The save database.

std::vector<std::string> MakeSaveSamples() {
    // InitializeFuzzing must have run by now. The folder is emptied by the next BeginFuzzInput, so
    // the samples are read into memory.
    const fs::path folder = GetFuzzFolder() / "samples";
    fs::create_directories(folder);
    std::vector<std::string> samples;
    // One as a new profile writes it, and one that has taken changes through its log since.
    PrefDatabase::WriteWhole(folder / "whole.db", {.values = MakePlayer(0)});
    samples.push_back(ReadBytes(folder / "whole.db"));
    {
        PrefDatabase database = PrefDatabase::Open(folder / "whole.db");
        MakePlayer(1);
        // MakePlayer cleared the marks, so all keys are marked here; the changes then lay step 1
        // over the whole of step 0.
        for (const auto& entry : PrefCache::Get().values) PrefCache::Get().unsavedKeys.insert(entry.first);
        database.WriteChanges(PrefCache::Get());
    }
    samples.push_back(ReadBytes(folder / "whole.db"));
    return samples;
}

/// Opens the profile as the game does, and gives the notice; the error must stay empty.
std::string OpenProfile(const fs::path& profile) {
    const Profile::OpenResult opened = Profile::Open(profile);
    Require(opened.error.empty(), "the profile was taken to be in use: " + opened.error);
    Profile::ForgetNotice();
    return Profile::Describe(opened.notice);
}

// Opening a save ends in one of three ways: it is set aside as damaged, it is left in place with a
// notice, or it is read. The first and the last go on to save and reopen; the second stops early,
// since its file must stay untouched.
void FeedSaveInProfile(std::string_view input, bool hasBackup) {
    BeginFuzzInput();
    const fs::path profile = GetFuzzFolder() / "profile";
    fs::create_directories(profile);
    WriteBytes(profile / "save.db", input);
    const PrefTable backup = MakePlayer(2);
    if (hasBackup) PrefDatabase::WriteWhole(profile / "backup.db", {.values = backup});

    const std::string notice = OpenProfile(profile);
    const fs::path setAside = profile / "save.db.damaged-1";
    // BeginFuzzInput emptied the folder, so a file numbered 1 comes from this opening.
    if (fs::exists(setAside)) {
        Require(ReadBytes(setAside) == input, "the damaged save was set aside changed");
        Require(!notice.empty(), "a damaged save was set aside without a word to the player");
        Require(!hasBackup || PrefCache::Get().values == backup, "the backup of a damaged save was not restored");
    } else if (!notice.empty()) {
        // Closed first, so that the comparison also sees anything that closing might write.
        Profile::Close();
        Require(ReadBytes(profile / "save.db") == input, "a save that could not be read was overwritten");
        Require(!GetFuzzMessages().empty(), "a save that could not be read was passed over without an error");
        return;
    }

    // Whatever was read, the game must be able to go on saving.
    PlayerPrefs::SetInt(probeKey, probeValue);
    // Saving, closing and opening again make the probe travel through the file, rather than be
    // read back from memory.
    Profile::SaveChanges();
    Profile::Close();
    const std::string reopened = OpenProfile(profile);
    Require(reopened.empty(), "the save that the game wrote itself gave a notice: " + reopened);
    Require(PlayerPrefs::GetInt(probeKey) == probeValue, "what the game saved after reading it was lost");
    // Left open, the profile could be taken to be in use when the next input opens it.
    Profile::Close();
}

void FeedSaveDatabase(std::string_view input) {
    FeedSaveInProfile(input, false);
    FeedSaveInProfile(input, true);
}

const FuzzTargetEntry saveDatabase({"save-database", MakeSaveSamples, FeedSaveDatabase});

// Values from the cloud.

std::vector<std::string> MakeCloudSamples() {
    SaveRegistry registry;
    registry.Add(PrefKeys::playCount, MergeKind::RaiseInt);
    for (int level = 1; level <= GameState::stageCount; ++level) {
        registry.AddStage(PlayMode::Campaign, level);
        registry.Add(PrefKeys::BestScore(PlayMode::Campaign, level), MergeKind::RaiseScrambledInt);
    }
    registry.AddBelongings();
    registry.Add(PrefKeys::BossKills(2, 0), MergeKind::StageStatistic);
    registry.Add(PrefKeys::BossFirstKill(2, 0), MergeKind::StageStatistic);
    std::vector<std::string> samples;
    // One player behind and one ahead of step 2, where FeedCloudValues starts: the play counts are
    // 31 and 33 against 32.
    for (const int step : {1, 3}) {
        MakePlayer(step);
        samples.push_back(ServerJson::ToObject(registry.CollectValues()).Serialize());
    }
    return samples;
}

void FeedCloudValues(std::string_view input) {
    // Registers the keys once for the process; the comma makes the initializer true. It stands
    // before BeginFuzzInput, so whatever it logs does not count as this input's report.
    static const bool registered = (CloudSaveSync::RegisterKeys(), true);
    (void)registered;
    BeginFuzzInput();
    MakePlayer(2);
    const ProgressFigures before = ReadProgressFigures();
    if (const std::optional<Json> values = ReadSavedValues(input, "the cloud")) {
        CloudSaveSync::MergeAll(*values);
    } else {
        Require(!GetFuzzMessages().empty(), "values from the cloud that were no JSON object went unreported");
    }
    const std::string fault = FindFaultBetween(before, ReadProgressFigures());
    Require(fault.empty(), "a merge lowered the progress: " + fault);
}

const FuzzTargetEntry cloudValues({"cloud-values", MakeCloudSamples, FeedCloudValues});

// The files of the local services.

std::vector<std::string> MakeServiceSamples() {
    return {R"({"save":"{\"playCount\":\"31\"}","other":"kept"})",
            R"({"scores":{"stage1":{"local":4200}},"achievements":{"firstKill":100}})"};
}

/// A file that was no JSON object must be kept beside, as it was, with a warning.
void RequireSetAside(const fs::path& file, std::string_view input, bool wasRead) {
    // Appends to a copy of the path, with no separator: cloud.json gives cloud.json.damaged-1.
    const fs::path setAside = fs::path(file) += ".damaged-1";
    // A file that was read need not be set aside, but if it was, the copy and the warning are
    // checked all the same.
    if (wasRead && !fs::exists(setAside)) return;
    Require(fs::exists(setAside) && ReadBytes(setAside) == input, "a damaged service file was not kept as it was");
    Require(!GetFuzzMessages().empty(), "a damaged service file was set aside without a warning");
}

void FeedServiceFiles(std::string_view input) {
    BeginFuzzInput();
    const fs::path cloudFile = GetFuzzFolder() / "cloud.json";
    WriteBytes(cloudFile, input);
    FileCloudStore cloud(cloudFile);
    const std::optional<Json> asRead = Json::Parse(input);
    // The cloud store is checked straight after it is constructed, the game services after
    // Authenticate: by then each must have dealt with its file.
    RequireSetAside(cloudFile, input, asRead && asRead->IsObject());
    for (const std::string& key : cloud.GetAllKeys()) cloud.GetString(key);
    cloud.SetString(probeKey, "1");
    Require(cloud.GetString(probeKey) == "1", "the cloud file took no new value");

    // Clears the messages, so a warning about the cloud file cannot pass for one about the
    // services file.
    BeginFuzzInput();
    const fs::path servicesFile = GetFuzzFolder() / "game-services.json";
    WriteBytes(servicesFile, input);
    LocalGameServices services(servicesFile);
    services.Authenticate(false);
    RequireSetAside(servicesFile, input, asRead && asRead->IsObject());
    services.ReportScore(probeValue, "stage1");
    services.RetrieveLeaderboard("stage1");
    services.ReportAchievement("firstKill", 100);
    // Delivered while services still exists and before the next input begins.
    ServiceMessages::Deliver();
}

const FuzzTargetEntry serviceFiles({"service-files", MakeServiceSamples, FeedServiceFiles});

}  // namespace
