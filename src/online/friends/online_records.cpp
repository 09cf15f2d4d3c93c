/*
 * Fetches friends' records as a level starts and turns those of the present segment into markers.
 * Start asks the server, OnRecordsReply keeps the usable records and places the first markers, and
 * PlaceNext later places more from the same list. Markers share their records with that list, and
 * OnFriendPicture updates both when a picture arrives late. The other path runs when the ship
 * explodes or the level is won: level, segment and distance are compared with the saved best, then
 * saved and posted for the signed-in ids.
 */
#include "online/friends/online_records.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/social_identity.h"
#include "platform/graphics/texture.h"
#include "platform/net/digest.h"
#include "progression/event_window.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "world/collectibles/online_record_marker.h"

VELTRANE_COMPONENT(OnlineRecords);

namespace {

constexpr int maxMarkersPerSegment = 21;
// Columns reach from -4 to 4, so a marker stands at most 4 * 0.8 = 3.2 to either side.
constexpr int outermostColumn = 4;
constexpr float columnWidth = 0.8f;
/// Stands for the segment of a level that was won.
constexpr int finishedSegment = 100;
constexpr float shortestDistance = 12;
constexpr float longestDistance = 100000;

/// Keeps markers from standing in a row.
float DrawJitter() { return Random::Range(-2.0f, 2.0f); }

const char* GetModeText() { return GameState::IsMode2() ? RecordModes::event : RecordModes::normal; }

/// Null unless the element is whole and belongs to a friend.
Shared<MarkerRecord> ReadRecord(const Json& element) {
    // An element is itself JSON as text. One that is not, or does not parse, becomes an empty Json
    // whose missing members fail the test below.
    const Json json = element.IsString() ? Json::Parse(element.ToText()).value_or(Json()) : Json();
    const auto text = [&](const char* member) { return ServerJson::GetText(json, member); };
    const std::optional<int> level = Text::ParseInt(text(RecordMembers::level));
    const std::optional<int> segment = Text::ParseInt(text(RecordMembers::segment));
    const std::optional<float> distance = Text::ParseFloat(text(RecordMembers::distance));
    const std::string recordId = text(RecordMembers::recordId);
    const Shared<FriendRecord> owner = FriendScoreStore::GetInstance().FindFriend(text(ServerMembers::id));
    if (!level || !segment || !distance || recordId.empty() || !owner) return nullptr;
    // The values follow the order of MarkerRecord's fields. The three texts at the end of that
    // order would still compile if they were swapped.
    return std::make_shared<MarkerRecord>(*level, *segment, *distance, owner->name, nullptr, owner->id, recordId);
}

// The best is compared by level first, so a best of (9, 2, 50) from an earlier event would block
// (3, 5, 10) in this one. The best of normal play is left alone.
void ForgetBestOfEarlierEvent() {
    const int eventLevel = EventWindow::GetInstance().GetLevel();
    if (eventLevel == PrefsStore::GetInt(PrefKeys::recordEventLevel)) return;
    PrefsStore::SetInt(PrefKeys::recordEventLevel, eventLevel);
    for (const auto compose : {PrefKeys::RecordBestLevel, PrefKeys::RecordBestSegment, PrefKeys::RecordBestDistance}) {
        PrefsStore::DeleteKey(compose(RecordModes::event));
    }
}

}  // namespace

void OnlineRecords::Describe(Schema& schema) { schema.Field("markerPrefab", markerPrefab).Required(); }

void OnlineRecords::OnEnable() {
    PlayerShipBase::OnShipExploded.AddWhileEnabled(this, &OnlineRecords::PostOwnRecord);
    FriendScoreStore::OnFriendPictureReady.AddWhileEnabled(this, &OnlineRecords::OnFriendPicture);
}

void OnlineRecords::Start() {
    level = GameState::GetLevel();
    if (FriendScoreStore::Exists()) RequestRecords();
}

void OnlineRecords::RequestRecords() {
    List<std::string> ids;
    for (const auto& record : FriendScoreStore::GetInstance().GetAllFriends()) ids.push_back(record->id);
    if (ids.empty()) return;
    const Json body =
        Json::MakeObject({{RecordMembers::mode, GetModeText()}, {RecordMembers::friendIds, ServerJson::Encode(ids)}});
    WebRequest::Send(ServerPaths::friendRecords, body.Serialize(), this, &OnlineRecords::OnRecordsReply);
}

void OnlineRecords::OnRecordsReply(bool succeeded, const std::string& text) {
    const std::optional<Json> reply = succeeded ? ServerJson::ParseArray(text, "the friends' records") : std::nullopt;
    if (!reply) return;
    List<std::string> ownerIds;
    for (const Json& element : reply->GetElements()) {
        const Shared<MarkerRecord> record = ReadRecord(element);
        if (!record) continue;
        records.push_back(record);
        // Each id costs a download, however often the reply repeats it.
        if (!ownerIds.Contains(record->ownerId)) ownerIds.push_back(record->ownerId);
    }
    // The records are stored before this request, so that OnFriendPicture can find them whenever a
    // picture comes.
    if (!ownerIds.empty()) FriendScoreStore::GetInstance().RequestScoresForIds(ownerIds);
    // Uses the segment reached by now. A PlaceNext before the reply found an empty list and placed
    // nothing.
    PlaceMarkers();
}

// The segment must be raised before PlaceMarkers, which picks records by it.
void OnlineRecords::PlaceNext() {
    ++segment;
    distance = 0;
    PlaceMarkers();
}

void OnlineRecords::PlaceMarkers() {
    int column = Random::Range(-outermostColumn, outermostColumn);
    int placed = 0;
    for (const Shared<MarkerRecord>& record : records) {
        if (record->level != level || record->segment != segment) continue;
        PlaceMarker(record, column);
        column += Random::Range(1, 3);
        // Random::Range leaves out its upper end for integers, so a step is 1 or 2 columns. From
        // column 3 a step of 2 gives 5, which is past 4, and the row starts again between -4 and
        // -1.
        if (column > outermostColumn) column = Random::Range(-outermostColumn, 0);
        // Counts after placing, so the 21st marker still stands. Later records of this segment are
        // passed over, in the order of the reply.
        if (++placed == maxMarkersPerSegment) break;
    }
}

void OnlineRecords::PlaceMarker(const Shared<MarkerRecord>& record, int column) {
    // The jitter stays in the shared record, so marker and record agree up to the rounding below:
    // 40.3 with a jitter of 1.4 is kept as 41.7 and stands at 42.
    record->distance += DrawJitter();
    const Vector3 offset(column * columnWidth, 0, std::round(record->distance));
    const Ref<OnlineRecordMarker> marker =
        Instantiate(markerPrefab, GetTransform().GetPosition() + offset, Quaternion::identity);
    const bool isOwn = SocialIdentity::GetSignedInIds().Contains(record->ownerId);
    if (isOwn || PrefsStore::GetInt(PrefKeys::RecordClaimed(record->recordId)) == 1) marker->Collapse();
    marker->record = record;
    marker->SetTexture(record->picture);
    marker->SetName(record->ownerName);
    markers.push_back(marker);
}

// The first loop serves records whose segment is still to come, the second the markers that
// already stand.
void OnlineRecords::OnFriendPicture(const std::string& id, const Shared<Texture>& picture) {
    for (const Shared<MarkerRecord>& record : records) {
        if (record->ownerId == id) record->picture = picture;
    }
    for (const Ref<OnlineRecordMarker>& marker : markers) {
        // Markers are not taken off the list when they are destroyed, hence the test for null.
        if (marker && marker->record->ownerId == id) marker->SetTexture(picture);
    }
}

void OnlineRecords::OnLevelCompleted() {
    if (PlayerProgress::IsPrefModeTwo()) return;
    // Ranks a win above a loss in a lower segment of the same level, whatever the distance.
    segment = finishedSegment;
    PostOwnRecord();
}

void OnlineRecords::PostOwnRecord() {
    // Has to come before the comparison, which would otherwise read the earlier event's best.
    if (GameState::IsMode2() && EventWindow::Exists()) ForgetBestOfEarlierEvent();
    // With the campaign finished there is no further to get, so every loss is posted.
    if (level == 0 || !(IsBetterThanBest() || PlayerProgress::IsPrefModeTwo())) return;
    // One id serves all signed-in accounts, so copies of this run share one RecordClaimed key.
    // Without a signed-in id nothing is posted and the saved best stays.
    const std::string recordId = Guid::Create().ToString();
    for (const std::string& playerId : SocialIdentity::GetSignedInIds()) PostRecord(recordId, playerId);
}

bool OnlineRecords::IsBetterThanBest() const {
    const std::tuple best(PrefsStore::GetInt(PrefKeys::RecordBestLevel(GetModeText())),
                          PrefsStore::GetInt(PrefKeys::RecordBestSegment(GetModeText())),
                          PrefsStore::GetFloat(PrefKeys::RecordBestDistance(GetModeText())));
    // Compares level, then segment, then distance: (3, 2, 40) beats (3, 1, 900). An equal place is
    // not better.
    return std::tuple(level, segment, distance) > best;
}

void OnlineRecords::PostRecord(const std::string& recordId, const std::string& playerId) {
    // A later segment's markers are placed as it begins, and nearer ones would pop up in view.
    if (segment > 0) distance = std::clamp(distance, shortestDistance, longestDistance) + DrawJitter();
    PrefsStore::SetInt(PrefKeys::RecordBestLevel(GetModeText()), level);
    PrefsStore::SetInt(PrefKeys::RecordBestSegment(GetModeText()), segment);
    PrefsStore::SetFloat(PrefKeys::RecordBestDistance(GetModeText()), distance);
    const Json body = Json::MakeObject({{RecordMembers::recordId, recordId},
                                        {ServerMembers::id, playerId},
                                        {RecordMembers::level, level},
                                        {RecordMembers::segment, segment},
                                        {RecordMembers::mode, GetModeText()},
                                        {RecordMembers::distance, Text::Format("{:.1f}", distance)}});
    WebRequest::Send(ServerPaths::postRecord, body.Serialize());
}
