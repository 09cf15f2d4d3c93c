#pragma once

#include "platform/scripting.h"

class Texture2D;
struct FriendRecord;

using FriendList = List<Shared<FriendRecord>>;
/// By player id.
using FriendMap = OrderedMap<std::string, Shared<FriendRecord>>;

/// One player's entry on a score board. The services, the board and the screens share the very same records.
struct FriendRecord {
    static Shared<FriendRecord> ConstructRanked(bool isFriend, std::string id, std::string name, std::string pictureUrl,
                                                std::int64_t score, int rank);
    static Shared<FriendRecord> Construct(bool isFriend, std::string id, std::string name, std::string pictureUrl,
                                          std::int64_t score);
    static Shared<FriendRecord> ConstructUnscored(bool isFriend, std::string id, std::string name,
                                                  std::string pictureUrl = "");
    /// The copy has no picture.
    static Shared<FriendRecord> CopyConstruct(const FriendRecord& other);
    /// Keeps this record's own picture and picture file.
    void CopyFrom(const FriendRecord& other);

    /// "id;name;score;rank", with blanks in place of anything that would break the line.
    std::string ToLine() const;
    /// A friend's record, or null when the line is malformed.
    static Shared<FriendRecord> FromLine(std::string_view line);

    std::string id;
    std::string name;
    /// A web address, or for Game Center the path of a file.
    std::string pictureUrl;
    /// Where a downloaded picture was stored.
    std::string pictureFile;
    std::string leaderboardId;
    std::int64_t score = 0;
    /// The score that a row shows, or -1 for none: a total of 0 is that of a player who has flown nothing yet.
    int GetShownScore() const { return score > 0 ? static_cast<int>(score) : -1; }
    /// From 1; 0 until ranked.
    int rank = 0;
    Shared<Texture2D> picture;
    /// True for the player too.
    bool isFriend = false;
};

/// Null for an empty or unknown id.
Shared<FriendRecord> FindRecord(const FriendMap& records, const std::string& id);
FriendList GetRecords(const FriendMap& records);
List<std::string> GetIds(const FriendMap& records);
