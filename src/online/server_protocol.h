#pragma once

// What the game and its server must agree on. Every request is a JSON text posted through WebRequest. A list or table
// inside a request travels as JSON text in a string member, unless a comment says otherwise.

namespace ServerPaths {

/// {kind, payload: ids} gives an array with one text for each id, in order.
inline constexpr const char* lookup = "/players/lookup";
/// {kind, payload: id to text} stores what a lookup of that kind gives back.
inline constexpr const char* store = "/players/store";

/// {score, userId, board}
inline constexpr const char* postScore = "/scores/post";
/// {ids, board} gives an array of {id, score}.
inline constexpr const char* friendScores = "/scores/friends";
/// {ids, board, locale, player} gives the player's standing, of StandingMembers for an event.
inline constexpr const char* standing = "/scores/standing";

/// {player, levelStats, accountStats}
inline constexpr const char* postStats = "/stats/post";
/// A bare array of ids gives an array of {id, values}.
inline constexpr const char* friendStats = "/stats/friends";

/// {payload: ids} gives an object of id to number, where 0 means that the friend may be sent something.
inline constexpr const char* checkRecipients = "/gifts/recipients";
/// {ids, values: messages, lifetime: a number of seconds}
inline constexpr const char* sendGifts = "/gifts/send";
/// {payload: the player's ids} gives an array of messages, or ServerReplies::noData.
inline constexpr const char* fetchGifts = "/gifts/fetch";
/// {ids: the player's ids} gives ServerReplies::confirmed when the card reward is due.
inline constexpr const char* cardReward = "/rewards/card";

/// {} gives a date and time.
inline constexpr const char* time = "/time";
/// {} gives {serverTime, waitStart, start, end, nextStart: dates; level}, of the present or the coming event.
inline constexpr const char* eventWindow = "/event";
/// {player} gives an array of texts, each of {sender, messageKind}, or ServerReplies::noData.
inline constexpr const char* inbox = "/messages/fetch";
/// Any object gives an object of texts.
inline constexpr const char* socialData = "/social";

/// {code} gives an object of saved values, as SaveRegistry describes them.
inline constexpr const char* downloadSave = "/saves/download";
/// {code, values}
inline constexpr const char* uploadSave = "/saves/upload";
/// {code} gives a text for support to read.
inline constexpr const char* querySave = "/saves/query";

/// {mode, list: ids} gives an array of texts, each a record as it was posted.
inline constexpr const char* friendRecords = "/records/friends";
/// {record, id, s, segment, mode, d}
inline constexpr const char* postRecord = "/records/post";

/// On the settings server: {key, value: ""} gives the table or one variant.
inline constexpr const char* settings = "/settings";

// On the push server. These two take forms of PushFields instead of JSON.
inline constexpr const char* pushToken = "/push/token";
inline constexpr const char* pushMessage = "/push/message";

}  // namespace ServerPaths

namespace ServerMembers {

inline constexpr const char* kind = "key";
inline constexpr const char* payload = "array";
inline constexpr const char* id = "id";
inline constexpr const char* ids = "ids";
inline constexpr const char* deviceCode = "code";
inline constexpr const char* userId = "userId";
inline constexpr const char* player = "player";
inline constexpr const char* board = "board";
inline constexpr const char* score = "score";
inline constexpr const char* locale = "locale";
inline constexpr const char* levelStats = "levelStats";
inline constexpr const char* accountStats = "accountStats";
inline constexpr const char* values = "values";
inline constexpr const char* lifetime = "lifetime";
inline constexpr const char* sender = "sender";
inline constexpr const char* messageKind = "kind";
inline constexpr const char* serverTime = "serverTime";
inline constexpr const char* waitStart = "waitStart";
inline constexpr const char* start = "start";
inline constexpr const char* end = "end";
inline constexpr const char* nextStart = "nextStart";
inline constexpr const char* level = "level";

}  // namespace ServerMembers

namespace ServerReplies {

inline constexpr const char* noData = "none";
inline constexpr const char* confirmed = "confirmed";

}  // namespace ServerReplies

/// The lists of an event's standing, best first.
namespace StandingMembers {

/// Texts, each the JSON of {id, score}, for the ids that were asked about.
inline constexpr const char* friends = "friends";
// Each of these three alternates id and score.
inline constexpr const char* region = "region";
/// The players just above and below the player.
inline constexpr const char* nearby = "nearby";
inline constexpr const char* world = "world";

}  // namespace StandingMembers

/// The tables behind ServerPaths::lookup and ServerPaths::store.
namespace RequestKinds {

/// The same person's Facebook id, by Game Center id.
inline constexpr const char* idLink = "idLink";
/// The JSON text of a player's best scores, named by LeaderboardIds::Stage.
inline constexpr const char* stageBests = "stageBests";

}  // namespace RequestKinds

/// An event's boards are named by its id and one of these.
namespace EventBoardSuffixes {

inline constexpr const char* world = ".world";
/// The player's country code follows.
inline constexpr const char* region = ".region.";

}  // namespace EventBoardSuffixes

/// The statistics that are uploaded after each level.
namespace StatKeys {

// Of the level.
inline constexpr const char* coins = "coins";
inline constexpr const char* rescues = "rescues";
inline constexpr const char* kills = "kills";
inline constexpr const char* playTime = "playTime";

// Of the account.
inline constexpr const char* missions = "missions";
inline constexpr const char* powerRating = "powerRating";

}  // namespace StatKeys

/// Of a record of where a run ended. Its owner is ServerMembers::id.
namespace RecordMembers {

inline constexpr const char* recordId = "record";
inline constexpr const char* level = "s";
inline constexpr const char* segment = "segment";
inline constexpr const char* distance = "d";
inline constexpr const char* mode = "mode";
inline constexpr const char* friendIds = "list";

}  // namespace RecordMembers

namespace RecordModes {

inline constexpr const char* normal = "n";
inline constexpr const char* event = "e";

}  // namespace RecordModes

/// In the table, `defaultValue` and `variantName` are followed by an index from 0.
namespace SettingsMembers {

inline constexpr const char* key = "key";
inline constexpr const char* value = "value";
inline constexpr const char* groupId = "group";
inline constexpr const char* tag = "tag";
inline constexpr const char* currentVariant = "current";
inline constexpr const char* defaultCount = "defaultCount";
inline constexpr const char* defaultValue = "default";
inline constexpr const char* variantCount = "variantCount";
inline constexpr const char* variantName = "variant";
inline constexpr const char* caption = "caption";

}  // namespace SettingsMembers

namespace PushFields {

inline constexpr const char* token = "token";
inline constexpr const char* player = "player";
inline constexpr const char* name = "name";
inline constexpr const char* language = "lang";
inline constexpr const char* target = "target";
inline constexpr const char* message = "message";
inline constexpr const char* digest = "digest";
inline constexpr const char* game = "game";
inline constexpr const char* gameName = "veltrane";

}  // namespace PushFields
