#pragma once

#include "online/friends/marker_record.h"

class OnlineRecordMarker;

/// Marks where friends' runs of this level ended, and posts the player's own when it is the furthest yet.
/// A place is a segment of the scenery and a distance into it. The object rides with the camera's rig, so that it
/// stands at the start of each segment as that begins.
class OnlineRecords : public Script {
public:
    static inline Ref<OnlineRecords> Instance;

    void Describe(Schema& schema) override;

    /// A new segment begins.
    void PlaceNext();
    void AddDistance(float advanced) { distance += advanced; }
    int GetSegment() const { return segment; }
    /// The level was won.
    void OnLevelCompleted();

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;

private:
    void RequestRecords();
    void OnRecordsReply(bool succeeded, const std::string& text);
    void PlaceMarkers();
    void PlaceMarker(const Shared<MarkerRecord>& record, int column);
    void OnFriendPicture(const std::string& id, const Shared<Texture>& picture);

    void PostOwnRecord();
    bool IsBetterThanBest() const;
    void PostRecord(const std::string& recordId, const std::string& playerId);

    Ref<OnlineRecordMarker> markerPrefab;

    List<Shared<MarkerRecord>> records;
    List<Ref<OnlineRecordMarker>> markers;
    int level = 0;
    int segment = 0;
    float distance = 0;
};
