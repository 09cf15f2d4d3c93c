/*
 * Holds the player's progress in one static Progress, filled from PrefsStore on first use. Getters
 * read that copy; setters change it and write the key, some of them only when the value differs. A
 * direct write to one of these keys is not noticed until the next start, so changes must go
 * through the setters.
 */
#include "progression/player_progress.h"

#include <limits>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"

namespace {

constexpr int stageUnlocked = 1;
constexpr int stageFinished = 2;

// The initial values are those of a new player. levels is indexed by UpgradeKind and needs an
// entry for each of the upgradeKindCount kinds, or Load would read past its end.
struct Progress {
    bool started = false;
    bool cardReward = false;
    int stars = 0;
    /// The hull and the main gun are owned from the start.
    List<int> levels = {0, 0, -1, -1, -1, -1, -1, -1};
    List<int> stocks = List<int>(PlayerProgress::stockCount, 0);
    int totalSpent = 0;
    int phase = PlayerProgress::phaseRegular;
};

Progress Load() {
    Progress progress;
    progress.started = PrefsStore::GetScrambledInt(PrefKeys::started) == 1;
    progress.cardReward = PrefsStore::GetScrambledInt(PrefKeys::cardRewardConfirmed) == 1;
    // Not written back: a balance that could not be read keeps its saved text, and so the backup's copy.
    progress.stars = PrefsStore::GetScrambledInt(PrefKeys::stars);
    for (int kind = 0; kind < upgradeKindCount; ++kind) {
        int& level = progress.levels[kind];
        // The starting level is both default and floor: a stored -1 for kind 0 gives 0, while a
        // stored 4 stays 4.
        level = std::max(level, PrefsStore::GetScrambledInt(PrefKeys::UpgradeLevel(kind), level));
    }
    for (int stock = 0; stock < PlayerProgress::stockCount; ++stock) {
        progress.stocks[stock] = PrefsStore::GetScrambledInt(PrefKeys::Stock(stock));
    }
    progress.totalSpent = PrefsStore::GetInt(PrefKeys::starsSpent);
    progress.phase = PrefsStore::GetInt(PrefKeys::phase);
    return progress;
}

Progress& Current() {
    static Progress progress = Load();
    return progress;
}

/// False when the field already holds the value.
template <class T>
bool Change(T& field, T value) {
    // Stores the value in either case; the old one, returned by exchange, tells whether it
    // differed.
    return std::exchange(field, value) != value;
}

// A flag that was never written stays unwritten: the follow-up popup asks about notifications only while the
// player has not answered, which is when the key is missing.
void DeleteAllButDeviceFlags() {
    // Read out first, since DeleteAll takes these keys too.
    List<std::pair<const char*, int>> kept;
    for (const char* key : {PrefKeys::pushAccepted, PrefKeys::pushTokenSent, PrefKeys::thirdMedalLock}) {
        if (PrefsStore::HasKey(key)) kept.emplace_back(key, PrefsStore::GetInt(key));
    }
    PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : kept) PrefsStore::SetInt(key, value);
}

int RateUpgrade(UpgradeKind kind, int whenOwned, int perLevel) {
    // With 100 and 10, level 3 gives 130. A kind not owned has level -1 and must give 0, not 90.
    return PlayerProgress::IsUpgradeOwned(kind) ? whenOwned + perLevel * PlayerProgress::GetUpgradeLevel(kind) : 0;
}

}  // namespace

void PlayerProgress::EnsureInitialized() { Current(); }

void PlayerProgress::ResetAll() {
    Progress& progress = Current();
    // Fields not named here fall back to their initial values, so stars, stocks and spending
    // return to 0.
    progress = {.started = progress.started, .cardReward = progress.cardReward, .phase = phaseFirstRun};

    // The writes below must follow this wipe, or it would delete them.
    DeleteAllButDeviceFlags();
    PrefsStore::SetInt(PrefKeys::phase, progress.phase);
    PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, 1), stageUnlocked);
    PrefsStore::SetScrambledInt(PrefKeys::started, 1);
    PrefsStore::SetInt(PrefKeys::showMap, 1);
    PrefsStore::SetScrambledInt(PrefKeys::cardRewardConfirmed, progress.cardReward);
    PrefsStore::SetInt(PrefKeys::cloudChoiceMade, 1);
}

int PlayerProgress::GetStars() { return Current().stars; }

void PlayerProgress::SetStars(int stars) {
    SetStarsNoSave(stars);
    PrefsStore::SetScrambledInt(PrefKeys::stars, stars);
}

void PlayerProgress::AddGrantedStars(int amount) {
    if (amount > 0) SetStars(PrefsStore::AddToCount(GetStars(), amount));
}

void PlayerProgress::SetStarsNoSave(int stars) { Current().stars = stars; }

int PlayerProgress::GetUpgradeLevel(UpgradeKind kind) { return Current().levels[static_cast<int>(kind)]; }

void PlayerProgress::RaiseUpgradeLevel(UpgradeKind kind, int level) {
    if (level <= GetUpgradeLevel(kind)) return;
    Current().levels[static_cast<int>(kind)] = level;
    PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(static_cast<int>(kind)), level);
}

int PlayerProgress::GetPowerRating() {
    using enum UpgradeKind;
    // U1 at level 3, U2 at 0 and U5 at 2, with U4 and U7 not owned, give 130 + 100 + 12 = 242.
    const int guns = RateUpgrade(U1, 100, 10) + RateUpgrade(U2, 100, 10) + RateUpgrade(U4, 100, 10);
    return guns + RateUpgrade(U5, 10, 1) + RateUpgrade(U7, 10, 1);
}

int PlayerProgress::GetStock(int stock) { return Current().stocks[stock]; }

void PlayerProgress::SetStock(int stock, int count) {
    // The position is the stock number, so a new stock needs its event here as well as a higher
    // stockCount.
    static const List<const Event<int>*> events = {&OnStock0Changed, &OnStock1Changed, &OnStock2Changed};
    if (!Change(Current().stocks[stock], count)) return;
    PrefsStore::SetScrambledInt(PrefKeys::Stock(stock), count);
    // Raised once the cache and the store hold the count, so listeners that call GetStock read the
    // new one.
    events[stock]->Raise(count);
}

int PlayerProgress::GetTotalSpent() { return Current().totalSpent; }

void PlayerProgress::SetTotalSpent(int stars) {
    if (Change(Current().totalSpent, stars)) PrefsStore::SetInt(PrefKeys::starsSpent, stars);
}

int PlayerProgress::GetPhase() { return Current().phase; }

void PlayerProgress::SetPhase(int phase) {
    if (Change(Current().phase, phase)) PrefsStore::SetInt(PrefKeys::phase, phase);
}

bool PlayerProgress::GetStartedFlag() { return Current().started; }

void PlayerProgress::SetStartedFlag(bool started) {
    if (!Change(Current().started, started)) return;
    PrefsStore::SetScrambledInt(PrefKeys::started, started);
    // Reached only when the flag changes, so a repeated call cannot put the phase back.
    if (started && GetUpgradeLevel0() == 0) SetPhase(phaseFirstRun);
}

bool PlayerProgress::GetCardRewardFlag() { return Current().cardReward; }

void PlayerProgress::SetCardRewardFlag(bool confirmed) {
    // With false, Change is not evaluated, so the field stays as it is.
    if (confirmed && Change(Current().cardReward, true)) PrefsStore::SetScrambledInt(PrefKeys::cardRewardConfirmed, 1);
}

// Read from the store on each call, as the campaign state is not part of Progress.
bool PlayerProgress::IsPrefModeTwo() { return PrefsStore::GetInt(PrefKeys::CampaignState()) == stageFinished; }
