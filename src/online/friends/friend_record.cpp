/*
 * Builds, copies and stores score entries, and looks them up by id. The shorter constructors pass
 * down to ConstructRanked with zeros for what is not known yet. ToLine and FromLine form a pair:
 * what the first writes the second can read back, because separators inside the text fields are
 * blanked out. Records are handed around by shared pointer, so a change to one shows in each list
 * or map that holds it.
 */
#include "online/friends/friend_record.h"

namespace {

// Each offending character becomes one space, so "Bo;Li" is stored as "Bo Li" and cannot shift the
// score into the wrong field.
std::string ToField(std::string text) {
    std::ranges::replace_if(
        text, [](char character) { return character == ';' || character == '\r' || character == '\n'; }, ' ');
    return text;
}

}  // namespace

Shared<FriendRecord> FriendRecord::ConstructRanked(bool isFriend, std::string id, std::string name,
                                                   std::string pictureUrl, std::int64_t score, int rank) {
    return std::make_shared<FriendRecord>(FriendRecord{.id = std::move(id),
                                                       .name = std::move(name),
                                                       .pictureUrl = std::move(pictureUrl),
                                                       .score = score,
                                                       .rank = rank,
                                                       .isFriend = isFriend});
}

Shared<FriendRecord> FriendRecord::Construct(bool isFriend, std::string id, std::string name, std::string pictureUrl,
                                             std::int64_t score) {
    return ConstructRanked(isFriend, std::move(id), std::move(name), std::move(pictureUrl), score, 0);
}

Shared<FriendRecord> FriendRecord::ConstructUnscored(bool isFriend, std::string id, std::string name,
                                                     std::string pictureUrl) {
    return Construct(isFriend, std::move(id), std::move(name), std::move(pictureUrl), 0);
}

Shared<FriendRecord> FriendRecord::CopyConstruct(const FriendRecord& other) {
    const auto copy = std::make_shared<FriendRecord>();
    copy->CopyFrom(other);
    return copy;
}

// A field added to the record has to be added here too, or refreshed entries would keep its old
// value.
void FriendRecord::CopyFrom(const FriendRecord& other) {
    id = other.id;
    name = other.name;
    pictureUrl = other.pictureUrl;
    leaderboardId = other.leaderboardId;
    score = other.score;
    rank = other.rank;
    isFriend = other.isFriend;
}

std::string FriendRecord::ToLine() const {
    return Text::Format("{};{};{};{}", ToField(id), ToField(name), score, rank);
}

Shared<FriendRecord> FriendRecord::FromLine(std::string_view line) {
    // "p7;Bo;120;3" gives score 120 and rank 3. Fields after the fourth are ignored. The
    // leaderboard id and picture address are not part of the line, so they come back empty.
    const List<std::string> fields = Text::Split(line, ";");
    if (fields.Count() < 4) return nullptr;
    const std::optional<std::int64_t> score = Text::ParseLong(fields[2]);
    const std::optional<int> rank = Text::ParseInt(fields[3]);
    return score && rank ? ConstructRanked(true, fields[0], fields[1], "", *score, *rank) : nullptr;
}

Shared<FriendRecord> FindRecord(const FriendMap& records, const std::string& id) {
    return !id.empty() && records.Contains(id) ? records.At(id) : nullptr;
}

FriendList GetRecords(const FriendMap& records) {
    FriendList list;
    for (const auto& [id, record] : records) list.push_back(record);
    return list;
}

List<std::string> GetIds(const FriendMap& records) {
    List<std::string> ids;
    for (const auto& [id, record] : records) ids.push_back(id);
    return ids;
}
