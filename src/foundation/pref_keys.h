#pragma once

#include <string>
#include <string_view>

#include "foundation/play_mode.h"

/// Every key of the preference store. The texts are part of players' saves, on the device, in the cloud and on the
/// server: changing one loses its value.
///
/// Unless a comment says otherwise a value is a plain int with default 0, and a flag is 0 or 1. Scrambled values go
/// through the scrambled accessors of PrefsStore, which take these keys as they are.
/// Levels, items and cards count from 1; missions (0-3), difficulties (0-3), upgrade kinds (0-7) and
/// stocks (0-2) count from 0.
namespace PrefKeys {

namespace Detail {

inline void Append(std::string& key, std::string_view text) { key += text; }
inline void Append(std::string& key, int number) { key += std::to_string(number); }
inline void Append(std::string& key, PlayMode mode) { Append(key, static_cast<int>(mode)); }

template <typename... Pieces>
std::string Join(const Pieces&... pieces) {
    std::string key;
    (Append(key, pieces), ...);
    return key;
}

}  // namespace Detail

// Play modes.

inline constexpr const char* fallbackModeName = "level";

/// Begins the mode's scene names and score keys.
constexpr const char* ModeName(PlayMode mode) {
    switch (mode) {
        case PlayMode::Campaign: return "stage";
        case PlayMode::Arena: return "arena";
        case PlayMode::Event: return "event";
        default: return fallbackModeName;
    }
}

/// Begins the mode's progress keys. The campaign uses the fallback name.
constexpr const char* SecondModeName(PlayMode mode) {
    switch (mode) {
        case PlayMode::Arena: return "arenaLevel";
        case PlayMode::Event: return "eventLevel";
        default: return fallbackModeName;
    }
}

/// Not a key itself: identifies a level ("stage3") in keys and analytics, and is the name of its scene.
inline std::string ModeKey(PlayMode mode, int level) { return Detail::Join(ModeName(mode), level); }

/// Stands between two numbers in a key.
inline constexpr const char* separator = "_";

// The current selection.

inline constexpr const char* mode = "mode";
inline constexpr const char* level = "level";  ///< Default 1; 0 is the prologue.
inline constexpr const char* difficulty = "difficulty";
inline constexpr const char* shipIndex = "shipIndex";  ///< From 0.

// Settings.

inline constexpr const char* controlMode = "controlMode";
inline constexpr const char* effectsVolume = "effectsVolume";  ///< Float, default 1.
inline constexpr const char* musicVolume = "musicVolume";      ///< Float, default 0.7.
inline constexpr const char* vibration = "vibration";          ///< Flag, default 1.
inline constexpr const char* language = "language";            ///< 1 to 14; missing until the first run picks one.
inline constexpr const char* pressureMode = "pressureMode";    ///< Scrambled: what a hard press does.
/// Present once the shop has bound a first power-up to the hard press.
inline constexpr const char* pressureModeAssigned = "pressureModeAssigned";

// The way through the menus.

/// Flag, default 1: the next stage scene opens on the map instead of playing its level. The map clears it.
inline constexpr const char* showMap = "showMap";
/// Flag: the player comes back to the map from a level or a side scene. Cleared once the map has shown its summary.
inline constexpr const char* returnedFromLevel = "returnedFromLevel";
/// Level * 16 + variant of a boss model that waits to be presented; 0 for none. Cleared whenever play begins.
inline constexpr const char* showcaseSelection = "showcaseSelection";

// Stages.

/// 0 locked, 1 unlocked, 2 finished. Opening the map, or a reset, is what unlocks the first stage.
inline std::string StageState(PlayMode mode, int level) { return Detail::Join(SecondModeName(mode), level, ".state"); }

/// The last stage's state: 2 once the campaign is finished, which opens the fourth difficulty.
inline std::string CampaignState() { return StageState(PlayMode::Campaign, 8); }

/// Read with default 1; the third medal needs it at 0. Every run clears it, and once the campaign is finished no
/// boss is left to set it again.
inline constexpr const char* thirdMedalLock = showcaseSelection;

/// Flag: the level was won at this difficulty (kept for 1 and 2 only).
inline std::string DifficultyWon(PlayMode mode, int level, int difficulty) {
    return Detail::Join(SecondModeName(mode), level, ".won", difficulty);
}

/// 0 open, 1 done, 2 done and not yet shown on the map.
inline std::string Mission(PlayMode mode, int level, int mission, int difficulty) {
    return Detail::Join("mission.", ModeName(mode), level, separator, mission, separator, difficulty);
}

/// Scrambled.
inline std::string BestScore(std::string_view modeKey) { return Detail::Join(modeKey, ".best"); }
inline std::string BestScore(PlayMode mode, int level) { return BestScore(ModeKey(mode, level)); }

/// The difficulty last picked on the map. Takes the tile's index, which is level - 1.
inline std::string ChosenDifficulty(PlayMode mode, int stageIndex) {
    return Detail::Join("difficulty.", ModeName(mode), stageIndex);
}

/// Flag: the tile has presented this medal (1 to 3).
inline std::string MedalShown(PlayMode mode, int level, int medal) {
    return Detail::Join("medal", medal, ".", StageState(mode, level));
}

/// Flag: the tile wears the marker of a newly opened stage.
inline std::string TileMarked(PlayMode mode, int level) { return Detail::Join(SecondModeName(mode), separator, level); }

/// Flag, default 1: the event tile has yet to announce that it is unlocked.
inline std::string EventUnlockDue(int level) { return Detail::Join("eventUnlockDue", level); }

/// Flag: the unit with this id has been destroyed at least once.
inline std::string UnitKilled(std::string_view unitId) { return Detail::Join("unitKilled.", unitId); }

/// Flag: a once-only cutscene has been played.
inline std::string SequenceSeen(std::string_view seenKey, int difficulty) { return Detail::Join(seenKey, difficulty); }

// Boss records, all scrambled. The save merge tells them apart by prefix, so no prefix may begin another.

inline constexpr const char* bossKillsPrefix = "bossKills";
inline constexpr const char* bossAttemptsPrefix = "bossAttempts";
inline constexpr const char* bossFirstKillPrefix = "bossFirstKill";

/// Above 0 it also unlocks that variant of the boss in the showcase.
inline std::string BossKills(int level, int difficulty) {
    return Detail::Join(bossKillsPrefix, level, separator, difficulty);
}

/// Encounters up to the first kill.
inline std::string BossAttempts(int level, int difficulty) {
    return Detail::Join(bossAttemptsPrefix, level, separator, difficulty);
}

/// Text: day/month/year without leading zeros.
inline std::string BossFirstKill(int level, int difficulty) {
    return Detail::Join(bossFirstKillPrefix, level, separator, difficulty);
}

// Hints.

inline constexpr const char* nextLoadingHint = "nextLoadingHint";    ///< Index from 0.
inline constexpr const char* itemHintDue = "itemHintDue";            ///< Flag, default 1.
inline constexpr const char* rewardHintDue = "rewardHintDue";        ///< Flag, default 1: on the friends' ranking.
inline constexpr const char* friendRowHintDue = "friendRowHintDue";  ///< Flag, default 1: on the friends list.

/// The attempts at a level and a flag for how the last one ended, which pick the level's hint.
inline std::string HintAttempts(int level) { return Detail::Join("hintAttempts", level); }
inline std::string HintLastResult(int level) { return Detail::Join("hintLastResult", level); }

// The player's progress.

inline constexpr const char* started = "started";                          ///< Scrambled flag: the prologue is over.
inline constexpr const char* cardRewardConfirmed = "cardRewardConfirmed";  ///< Scrambled flag.
inline constexpr const char* stars = "stars";                              ///< Scrambled.
inline constexpr const char* starsSpent = "starsSpent";
inline constexpr const char* phase = "phase";  ///< Counts 2, 1, 0 on the way to the first upgrade.
/// Never stored: stars that the server grants travel scrambled under this key.
inline constexpr const char* starBonus = "starBonus";

/// Scrambled: charges of a power-up. Stock 0 is the beam (U5), 1 the blast (U7), 2 the shield (U6).
inline std::string Stock(int stock) { return Detail::Join("stock", stock); }

/// Scrambled flag: the stock is a starting gift and survives the next opening of the power-up shop.
inline std::string KeepStock(int stock) { return Detail::Join("stock", stock, ".keep"); }

// Upgrades.

/// Not a key itself: the kind's name, "U0" to "U7".
inline std::string UpgradeName(int kind) { return Detail::Join("U", kind); }

/// Scrambled; default 0 for U0 and U1, otherwise -1, which means not owned.
inline std::string UpgradeLevel(int kind) { return UpgradeName(kind) + ".level"; }

/// Flag: the next level was affordable when the shop last saved.
inline std::string UpgradeAffordable(int kind) { return UpgradeName(kind) + ".affordable"; }

/// Flag: a timer has raised the kind and its shop panel marks the new level.
inline std::string UpgradeNewLevel(std::string_view kindName) { return Detail::Join("shop.", kindName, ".new"); }

/// The highest group of pips that the shop panel has celebrated.
inline std::string UpgradeGroupReached(std::string_view kindName) { return Detail::Join("shop.", kindName, ".group"); }

/// Scrambled flags.
inline std::string TimerRunning(std::string_view kindName) { return Detail::Join(kindName, ".running"); }
inline std::string TimerFinished(std::string_view kindName) { return Detail::Join(kindName, ".finished"); }

/// Scrambled floats, in seconds; the durations default to -1.
inline std::string TimerElapsed(std::string_view kindName) { return Detail::Join(kindName, ".elapsed"); }
inline std::string TimerBaseDuration(std::string_view kindName) { return Detail::Join(kindName, ".base"); }
inline std::string TimerTotalDuration(std::string_view kindName) { return Detail::Join(kindName, ".total"); }

/// Plain date text.
inline std::string TimerSavedAt(std::string_view kindName) { return Detail::Join(kindName, ".savedAt"); }

// Items. An item's key holds no full stop, because gift messages are split there.

inline constexpr const char* itemPrefix = "item";

/// The identity of item 1 to 30, and the key of its scrambled count.
inline std::string Item(int number) { return Detail::Join(itemPrefix, number); }

/// Scrambled float: the seconds that a timed item had left at itemsSavedAt.
inline std::string ItemTimeLeft(std::string_view itemKey) { return Detail::Join(itemKey, ".timeLeft"); }

/// Flag: the album has yet to show the item as new.
inline std::string ItemIsNew(std::string_view itemKey) { return Detail::Join("new.", itemKey); }

inline constexpr const char* newItemWaiting = "newItemWaiting";    ///< Flag behind the album button's badge.
inline constexpr const char* itemsSavedAt = "itemsSavedAt";        ///< Plain date text.
inline constexpr const char* itemLuckBonus = "itemLuckBonus";      ///< Scrambled float.
inline constexpr const char* itemChanceBonus = "itemChanceBonus";  ///< Scrambled float.
inline constexpr const char* runsWithoutItem = "runsWithoutItem";  ///< Scrambled.

// Cards. A merged key is matched to its card by its first cardKeyLength characters.

inline constexpr const char* cardPrefix = "card";
inline constexpr int cardKeyLength = 5;
static_assert(std::string_view(cardPrefix).size() + 1 == cardKeyLength);

/// The identity of card 1 to 9, and the key of its scrambled piece count, which is derived from the mask.
inline std::string Card(int number) { return Detail::Join(cardPrefix, number); }

/// Scrambled mask of the owned pieces, piece 0 in bit 4. This is the value that is synchronised.
inline std::string CardPieces(std::string_view cardKey) { return Detail::Join(cardKey, ".pieces"); }
inline std::string CardPieces(int number) { return CardPieces(Card(number)); }

inline constexpr const char* activeCard = "activeCard";              ///< Scrambled card number, default 1.
inline constexpr const char* newestCard = "newestCard";              ///< A completed card not looked at yet, or 0.
inline constexpr const char* cardLuckBonus = "cardLuckBonus";        ///< Scrambled float.
inline constexpr const char* cardChanceBonus = "cardChanceBonus";    ///< Scrambled float.
inline constexpr const char* runsWithoutCard = "runsWithoutCard";    ///< Scrambled.
inline constexpr const char* pendingCardDue = "pendingCardDue";      ///< Scrambled flag.
inline constexpr const char* cardReminderSent = "cardReminderSent";  ///< Scrambled flag.

// The timed free reward.

inline constexpr const char* playCount = "playCount";               ///< Levels started.
inline constexpr const char* rewardsClaimed = "reward.claimed";     ///< Scrambled.
inline constexpr const char* rewardElapsed = "reward.elapsed";      ///< Scrambled float, seconds.
inline constexpr const char* rewardCountedTo = "reward.countedTo";  ///< Scrambled date text.
/// Scrambled; also the value's name in the downloaded settings.
inline constexpr const char* rewardInterval = "rewardInterval";

// Energy.

inline constexpr const char* energyCount = "energy.count";        ///< Scrambled.
inline constexpr const char* energyElapsed = "energy.elapsed";    ///< Scrambled float, seconds.
inline constexpr const char* energyInterval = "energy.interval";  ///< Scrambled float, seconds.
inline constexpr const char* energyLimit = "energy.limit";        ///< Scrambled; 0 for no limit.
inline constexpr const char* energySavedAt = "energy.savedAt";    ///< Plain date text.

/// Plain date text: the latest moment that the timers read from the clock.
inline constexpr const char* clockLastSeen = "clock.lastSeen";

// Achievements.

inline constexpr const char* achievementKills = "achievement.kills";      ///< Scrambled.
inline constexpr const char* achievementPresses = "achievement.presses";  ///< Scrambled.

/// Scrambled flag: earned here and not yet reported.
inline std::string AchievementPending(int number) { return Detail::Join("achievement.pending", number); }

/// Flag: the level was won with this card.
inline std::string WonWithCard(std::string_view cardKey, int level) {
    return Detail::Join("wonWith.", cardKey, separator, level);
}

// Statistics, all scrambled.

inline constexpr const char* playTime = "stats.playTime";  ///< Float, seconds.
inline constexpr const char* coinTotal = "stats.coins";
inline constexpr const char* energyEventCount = "stats.energyEvents";

/// Flag: something has happened for the first time. StatisticsTracker names its own milestones.
inline std::string Milestone(std::string_view name) { return Detail::Join("stats.first.", name); }

inline std::string RunsWon(std::string_view modeKey, int difficulty) {
    return Detail::Join("stats.", modeKey, separator, difficulty, ".won");
}

inline std::string RunsLost(std::string_view modeKey, int difficulty) {
    return Detail::Join("stats.", modeKey, separator, difficulty, ".lost");
}

// The version check. All four survive a progress reset.

inline constexpr const char* buildVersion = "version.build";              ///< Float; 0 marks the first start.
inline constexpr const char* versionFirstRun = "version.firstRun";        ///< Flag, set until the first reply.
inline constexpr const char* seenMessageVersion = "version.seenMessage";  ///< Float.
inline constexpr const char* seenUpdateVersion = "version.seenUpdate";    ///< Float.

// Cloud saves.

inline constexpr const char* cloudEnabled = "cloud.enabled";        ///< Flag, default 1.
inline constexpr const char* cloudChoiceMade = "cloud.choiceMade";  ///< Missing until the player has chosen.
/// Not in the preference store: the one entry of the cloud's key-value store.
inline constexpr const char* cloudEntry = "save";

// Requests made while offline, scrambled.

inline constexpr const char* lastQueuedRequest = "queue.last";  ///< The slot written last.

/// JSON text; slots 0 to 99.
inline std::string QueuedRequest(int slot) { return Detail::Join("queue.slot", slot); }

// Server-tuned settings: scrambled JSON texts.

inline constexpr const char* settingsTable = "settings.table";
inline constexpr const char* settingsVariant = "settings.variant";

// The message inbox.

inline constexpr const char* inboxCounters = "inbox.counters";  ///< Plain JSON object.
inline constexpr const char* inboxMessages = "inbox.messages";  ///< Plain JSON array.
inline constexpr const char* inboxReplySeen = "inbox.replySeen";

// Social services.

inline constexpr const char* signInCancelled = "social.signInCancelled";
inline constexpr const char* signedOutMarker = "social.signedOut";
inline constexpr const char* signInRewardGranted = "social.signInReward";    ///< Scrambled flag.
inline constexpr const char* connectRewardGranted = "social.connectReward";  ///< Scrambled flag.
inline constexpr const char* lastSharedImage = "social.lastSharedImage";     ///< Plain text: a file path.

/// Plain text: the same friend's id on the other service.
inline std::string FriendIdLink(std::string_view playerId) { return std::string(playerId); }

/// The friend's reference statistic as last seen.
inline std::string FriendBaseline(std::string_view friendId) { return Detail::Join("friendBaseline.", friendId); }

/// Stars to claim from the friend's row, 0 to 100.
inline std::string FriendReward(std::string_view friendId) { return Detail::Join("friendReward.", friendId); }

// Reports that wait for the social service, all scrambled: each store is a count and, per entry from 0, a few fields.

inline constexpr const char* pendingScores = "scores";
inline constexpr const char* pendingAchievementProgress = "progress";
inline constexpr const char* pendingAchievements = "achievements";
inline constexpr const char* pendingRequests = "requests";
inline constexpr const char* pendingCounters = "counters";
inline constexpr const char* pendingValues = "values";
inline constexpr const char* pendingMarkers = "markers";

/// `store` is one of the names above.
inline std::string ReportCount(std::string_view store) { return Detail::Join("report.", store, ".count"); }
inline std::string ReportField(std::string_view store, std::string_view field, int index) {
    return Detail::Join("report.", store, ".", field, index);
}

// Markers of where friends' runs ended.

/// Flag.
inline std::string RecordClaimed(std::string_view recordId) { return Detail::Join("record.claimed.", recordId); }

/// The furthest end of a run that was posted, for each mode text; the distance is a float.
inline std::string RecordBestLevel(std::string_view modeText) { return Detail::Join("record.level.", modeText); }
inline std::string RecordBestSegment(std::string_view modeText) { return Detail::Join("record.segment.", modeText); }
inline std::string RecordBestDistance(std::string_view modeText) { return Detail::Join("record.distance.", modeText); }

inline constexpr const char* recordEventLevel = "record.eventLevel";  ///< The event that the event bests belong to.

// Notifications. The first two flags survive a progress reset.

inline constexpr const char* pushAccepted = "push.accepted";  ///< Its mere presence means the player was asked.
inline constexpr const char* pushTokenSent = "push.tokenSent";
inline constexpr const char* pushPromptSeen = "push.promptSeen";
inline constexpr const char* friendListOpenCount = "push.listOpenings";  ///< Counted until the prompt is seen.
inline constexpr const char* reminderOfferOn = "reminder.offerOn";       ///< Scrambled flag.

/// Scrambled JSON text; slots 0 to 4.
inline std::string Reminder(int slot) { return Detail::Join("reminder.slot", slot); }

// Advertising, all scrambled.

inline constexpr const char* adsEnabled = "ads.enabled";

/// A capped placement's shows, and the time (a text) at which that count last changed.
inline std::string AdShowCount(std::string_view placement) { return Detail::Join("ads.", placement, ".shows"); }
inline std::string AdShowTime(std::string_view placement) { return Detail::Join("ads.", placement, ".shownAt"); }

// The downloaded ad configuration, scrambled. Indices count from 0; `member` is the value's name in the document.

inline constexpr const char* adConfigVersion = "adConfig.version";
inline constexpr const char* adPlacementCount = "adConfig.count";

inline std::string AdPlacementMember(int placement, std::string_view member) {
    return Detail::Join("adConfig.", placement, ".", member);
}

inline std::string AdNetworkCount(int placement) { return AdPlacementMember(placement, "networkCount"); }

/// Text: the name of the network's kind.
inline std::string AdNetwork(int placement, int network) {
    return Detail::Join("adConfig.", placement, ".network", network);
}

inline std::string AdNetworkMember(int placement, int network, std::string_view member) {
    return Detail::Join(AdNetwork(placement, network), ".", member);
}

}  // namespace PrefKeys
