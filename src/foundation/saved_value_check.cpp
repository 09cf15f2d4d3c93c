/*
 * Decides whether a stored preference holds a value that fits its key. The Add functions fill one
 * table of ranges by readable key, and GetBounds turns it once into a table by stored key,
 * scrambling the keys whose entries are scrambled. IsUsable looks a stored key up there and tests
 * the value's type, form and range, while entries outside the table get a weaker test or none.
 * Install hands this test and the readable key names to Profile.
 */
#include "foundation/saved_value_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/localization/language.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/statistics_tracker.h"
#include "foundation/web/web_request.h"
#include "online/ads/ad_config.h"
#include "online/sync/save_registry.h"
#include "platform/storage/profile.h"
#include "progression/achievement_tracker.h"
#include "progression/items/item_id.h"
#include "progression/player_progress.h"

namespace {

// Says how an entry is stored: a plain one holds a number under its own key, a scrambled one holds
// text under a scrambled key.
enum class Form { Plain, Scrambled };
enum class Kind { Int, Float };

// The defaults describe a plain whole number from zero up, and many entries give only what
// differs. Entries without field names rely on the order form, kind, lowest, highest.
struct Bound {
    Form form = Form::Plain;
    Kind kind = Kind::Int;
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();
    /// When not empty, the only numbers of the range that the game writes.
    std::vector<int> choices;
    /// For a plain float: its range, as the settings' sliders write it.
    float lowestFloat = -std::numeric_limits<float>::max();
    float highestFloat = std::numeric_limits<float>::max();
};

/// More entries than the leaderboards, achievements and requests that the game has could ever fill.
constexpr int maxReportEntries = 10000;
constexpr int flagHighest = 1;
// A saved number above these tops is refused, so a new phase, control mode or play mode with a
// higher number needs its top raised too.
constexpr int phaseHighest = PlayerProgress::phaseFirstRun;
constexpr int controlModeHighest = static_cast<int>(ControlMode::Axis);
constexpr int modeHighest = static_cast<int>(PlayMode::Event);
constexpr int difficultyHighest = GameState::difficultyCount - 1;
/// The loading screen walks its list of hints once and stops at its end, which no list of hints will come near.
constexpr int maxLoadingHints = 1000;

using Bounds = std::map<std::string, Bound, std::less<>>;

void AddUpgradeBounds(Bounds& bounds) {
    for (const UpgradeKind kind : allUpgradeKinds) {
        const int number = static_cast<int>(kind);
        const std::string name = PrefKeys::UpgradeName(number);
        // The range starts at the mark for an upgrade not owned, and its top is looked up for each
        // kind.
        bounds[PrefKeys::UpgradeLevel(number)] = {Form::Scrambled, Kind::Int, upgradeNotOwned, GetUpgradeCap(kind)};
        for (const std::string& flag : {PrefKeys::TimerRunning(name), PrefKeys::TimerFinished(name)})
            bounds[flag] = {Form::Scrambled, Kind::Int, 0, flagHighest};
        for (const std::string& seconds :
             {PrefKeys::TimerElapsed(name), PrefKeys::TimerBaseDuration(name), PrefKeys::TimerTotalDuration(name)})
            bounds[seconds] = {Form::Scrambled, Kind::Float};
    }
}

void AddProgressBounds(Bounds& bounds) {
    for (const char* flag : {PrefKeys::started, PrefKeys::cardRewardConfirmed, PrefKeys::pendingCardDue})
        bounds[flag] = {Form::Scrambled, Kind::Int, 0, flagHighest};
    bounds[PrefKeys::stars] = {Form::Scrambled};
    for (int stock = 0; stock < PlayerProgress::stockCount; ++stock) {
        bounds[PrefKeys::Stock(stock)] = {Form::Scrambled};
        bounds[PrefKeys::KeepStock(stock)] = {Form::Scrambled, Kind::Int, 0, flagHighest};
    }
    for (const char* store :
         {PrefKeys::pendingScores, PrefKeys::pendingAchievementProgress, PrefKeys::pendingAchievements,
          PrefKeys::pendingRequests, PrefKeys::pendingCounters, PrefKeys::pendingValues, PrefKeys::pendingMarkers})
        bounds[PrefKeys::ReportCount(store)] = {Form::Scrambled, Kind::Int, 0, maxReportEntries};
    bounds[PrefKeys::starsSpent] = {};
    // This is a position in the queue, so it stops one below the length, while the placement count
    // below may equal its maximum.
    bounds[PrefKeys::lastQueuedRequest] = {Form::Scrambled, Kind::Int, 0, WebRequest::queueLength - 1};
    bounds[PrefKeys::adPlacementCount] = {Form::Scrambled, Kind::Int, 0, AdConfig::maxPlacements};
    bounds[PrefKeys::phase] = {.highest = phaseHighest};
}

/// Flags and seconds that the start reads and that no other family covers.
void AddFlagsAndSeconds(Bounds& bounds) {
    for (const char* flag : {PrefKeys::adsEnabled, PrefKeys::cardReminderSent, PrefKeys::signInRewardGranted,
                             PrefKeys::connectRewardGranted, PrefKeys::reminderOfferOn})
        bounds[flag] = {Form::Scrambled, Kind::Int, 0, flagHighest};
    for (const char* key :
         {PrefKeys::rewardElapsed, PrefKeys::playTime, PrefKeys::energyElapsed, PrefKeys::energyInterval,
          PrefKeys::itemLuckBonus, PrefKeys::itemChanceBonus, PrefKeys::cardLuckBonus, PrefKeys::cardChanceBonus})
        bounds[key] = {Form::Scrambled, Kind::Float};
    // Only items numbered above the permanent ones get a time left, which must be finite but may
    // be negative.
    for (int item = permanentItemCount + 1; item <= itemCount; ++item)
        bounds[PrefKeys::ItemTimeLeft(PrefKeys::Item(item))] = {Form::Scrambled, Kind::Float};
    for (const char* milestone : StatisticsTracker::GetMilestones())
        bounds[PrefKeys::Milestone(milestone)] = {Form::Scrambled, Kind::Int, 0, flagHighest};
    for (int number = 0; number <= AchievementTracker::achievementCount; ++number)
        bounds[PrefKeys::AchievementPending(number)] = {Form::Scrambled, Kind::Int, 0, flagHighest};
    // The ads' start walks each placement's networks by this count.
    for (int placement = 0; placement < AdConfig::maxPlacements; ++placement)
        bounds[PrefKeys::AdNetworkCount(placement)] = {Form::Scrambled, Kind::Int, 0, AdConfig::maxNetworks};
}

void AddSelectionBounds(Bounds& bounds) {
    bounds[PrefKeys::difficulty] = {.highest = difficultyHighest};
    bounds[PrefKeys::controlMode] = {.highest = controlModeHighest};
    bounds[PrefKeys::mode] = {.highest = modeHighest};
    // Level 0 is allowed beside 1 to stageCount; the stages further down count from 0 and stop one
    // earlier.
    bounds[PrefKeys::level] = {.highest = GameState::stageCount};
    bounds[PrefKeys::language] = {.lowest = static_cast<int>(Language::English), .highest = languageCount};
    for (const char* volume : {PrefKeys::effectsVolume, PrefKeys::musicVolume})
        bounds[volume] = {.kind = Kind::Float, .lowestFloat = 0, .highestFloat = 1};
    // Only these two ships have a prefab; any other number would load none.
    bounds[PrefKeys::shipIndex] = {.choices = {GameState::playerShipIndex, GameState::prologueShipIndex}};
    // Unlike its neighbours this entry is scrambled, and 0 is refused because cards count from 1.
    bounds[PrefKeys::activeCard] = {Form::Scrambled, Kind::Int, 1, SaveRegistry::cardCount};
    bounds[PrefKeys::nextLoadingHint] = {.highest = maxLoadingHints};
    for (int level = 0; level <= GameState::stageCount; ++level) {
        bounds[PrefKeys::HintAttempts(level)] = {};
        bounds[PrefKeys::HintLastResult(level)] = {.highest = flagHighest};
    }
    for (const PlayMode mode : {PlayMode::Campaign, PlayMode::Arena, PlayMode::Event}) {
        for (int stage = 0; stage < GameState::stageCount; ++stage)
            bounds[PrefKeys::ChosenDifficulty(mode, stage)] = {.highest = difficultyHighest};
    }
}

/// Scrambled numbers whose range the game does not bound: they need only be whole numbers, as the game writes them.
void AddWholeNumbers(Bounds& bounds) {
    // The lowest int is given because the default of 0 would refuse negative numbers.
    const Bound whole = {Form::Scrambled, Kind::Int, std::numeric_limits<int>::min()};
    for (int item = 1; item <= SaveRegistry::itemCount; ++item) bounds[PrefKeys::Item(item)] = whole;
    for (int card = 1; card <= SaveRegistry::cardCount; ++card) {
        bounds[PrefKeys::Card(card)] = whole;
        bounds[PrefKeys::CardPieces(card)] = whole;
    }
    for (const PlayMode mode : {PlayMode::Campaign, PlayMode::Arena, PlayMode::Event}) {
        for (int level = 1; level <= GameState::stageCount; ++level) {
            const std::string modeKey = PrefKeys::ModeKey(mode, level);
            bounds[PrefKeys::BestScore(modeKey)] = whole;
            for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty) {
                // The boss keys do not depend on the mode, so each mode sets them again to the
                // same bound.
                for (const std::string& key :
                     {PrefKeys::BossKills(level, difficulty), PrefKeys::BossAttempts(level, difficulty),
                      PrefKeys::RunsWon(modeKey, difficulty), PrefKeys::RunsLost(modeKey, difficulty)})
                    bounds[key] = whole;
            }
        }
    }
    for (const char* key :
         {PrefKeys::runsWithoutItem, PrefKeys::runsWithoutCard, PrefKeys::rewardsClaimed, PrefKeys::rewardInterval,
          PrefKeys::energyCount, PrefKeys::energyLimit, PrefKeys::achievementKills, PrefKeys::achievementPresses,
          PrefKeys::coinTotal, PrefKeys::energyEventCount, PrefKeys::pressureMode})
        bounds[key] = whole;
}

/// By the key as it is stored, which for a scrambled entry is the scrambled key.
const Bounds& GetBounds() {
    static const Bounds bounds = [] {
        Bounds plain;
        // Each step assigns by key, so where two steps name the same key the later one wins. The
        // widest ranges go first and so cannot replace a narrower one.
        AddWholeNumbers(plain);
        AddUpgradeBounds(plain);
        AddProgressBounds(plain);
        AddSelectionBounds(plain);
        AddFlagsAndSeconds(plain);
        Bounds stored;
        // Scrambling the same key gives the same text each time, so a lookup needs no
        // unscrambling.
        for (const auto& [key, bound] : plain)
            stored[bound.form == Form::Scrambled ? PrefsStore::Scramble(key) : key] = bound;
        return stored;
    }();
    return bounds;
}

bool Admits(const Bound& bound, int number) {
    // The list narrows the range and does not replace it: a listed number outside lowest to
    // highest is still refused.
    const bool isChoice = bound.choices.empty() || std::ranges::find(bound.choices, number) != bound.choices.end();
    return isChoice && number >= bound.lowest && number <= bound.highest;
}

bool IsInBound(const Bound& bound, const std::string& text) {
    if (bound.kind == Kind::Float) {
        // A scrambled float is held only to being finite; lowestFloat and highestFloat are not
        // consulted.
        const std::optional<float> seconds = Text::ParseFloat(text);
        return seconds && std::isfinite(*seconds);
    }
    // With a flag's range of 0 to 1, the text "1" passes, "2" fails, and so does text that gives
    // no number.
    const std::optional<int> number = Text::ParseInt(text);
    return number && Admits(bound, *number);
}

bool IsScrambledForm(const std::string& storedKey) {
    const std::optional<std::string> key = PrefsStore::Unscramble(storedKey);
    // Unscrambling ignores the separators and the case of the digits, so a plain key such as "ab
    // cd" could get through it. Scrambling again gives capitals and hyphens, "AB-CD" at best,
    // which differs. An empty key would come back unchanged and is ruled out separately.
    return key && !key->empty() && PrefsStore::Scramble(*key) == storedKey;
}

}  // namespace

bool SavedValueCheck::IsUsable(const std::string& storedKey, const PrefValue& value) {
    const auto found = GetBounds().find(storedKey);
    // A plain key without a range is accepted with whatever it holds.
    if (found == GetBounds().end() && !IsScrambledForm(storedKey)) return true;
    // A scrambled key without a range gets here too, so the end is tested before found is read.
    if (found == GetBounds().end() || found->second.form == Form::Scrambled) {
        const std::string* scrambled = std::get_if<std::string>(&value);
        // A number stored directly under a scrambled key gives no text and is refused.
        const std::optional<std::string> text = scrambled ? PrefsStore::Unscramble(*scrambled) : std::nullopt;
        return text && (found == GetBounds().end() || IsInBound(found->second, *text));
    }
    if (found->second.kind == Kind::Float) {
        const float* number = std::get_if<float>(&value);
        // NaN fails both comparisons. An int is refused here even when it is 0 or 1, since the
        // stored type must match.
        return number && *number >= found->second.lowestFloat && *number <= found->second.highestFloat;
    }
    const int* number = std::get_if<int>(&value);
    return number && Admits(found->second, *number);
}

std::string SavedValueCheck::GetKeyName(const std::string& storedKey) {
    if (!IsScrambledForm(storedKey)) return storedKey;
    return PrefsStore::Unscramble(storedKey).value_or(storedKey);
}

// Only registers the functions; the ranges are built when IsUsable first runs.
void SavedValueCheck::Install() { Profile::SetValueCheck(SavedValueCheck::IsUsable, SavedValueCheck::GetKeyName); }
