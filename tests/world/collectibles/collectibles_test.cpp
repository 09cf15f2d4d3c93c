/*
 * Holds collectibles inside or outside the ship's reach for set times and checks when they fill,
 * what they pay and what they show. Castaways, supplies and friend markers share a fill that takes
 * about two seconds in reach and is read from the RadialFillMesh. Play has begun before each test
 * body runs. The tests move the object and not the ship, so the time in reach is exactly the time
 * given to Hold.
 */
#include "effects/meshes/radial_fill_mesh.h"
#include "foundation/pref_keys.h"
#include "online/friends/marker_record.h"
#include "platform/storage/player_prefs.h"
#include "support/field_test.h"
#include "world/collectibles/beam_catchable.h"
#include "world/collectibles/online_record_marker.h"
#include "world/pickups/pickup_kinds.h"

namespace {

class CollectiblesTest : public FieldTest {
protected:
    void SetUp() override { Play(); }

    /// Holds the object within the ship's reach, or out of it.
    void Hold(GameObject& object, bool near, float seconds) {
        // The position is set once and not kept up, so the ship has to stay where it is while the
        // seconds run.
        object.GetTransform().SetPosition(near ? ship->GetPosition() + Vector3::right * 1.2f : farFromShip);
        RunSeconds(seconds);
    }
    static float FillOf(GameObject& object) { return object.GetComponentInChildren<RadialFillMesh>()->GetFill(); }

    /// Only a short absence keeps the progress.
    void CheckGrace(GameObject& object) {
        Hold(object, true, 1);
        Hold(object, false, 0.4f);
        Hold(object, true, 0.5f);
        // An absence of 0.4 s is forgiven, so 1 + 0.5 s of the 2 s needed gives 0.75.
        EXPECT_NEAR(FillOf(object), 0.75f, 0.03f);
        Hold(object, false, 0.6f);
        Hold(object, true, 1);
        // After 0.6 s away the fill starts again from nothing, and one second gives 0.5. The
        // object is left in reach and half full, which the callers build on.
        EXPECT_NEAR(FillOf(object), 0.5f, 0.03f);
    }

    OnlineRecordMarker& PlaceMarker() {
        auto& marker = Spawn<OnlineRecordMarker>("prefab: collectibles/friend_marker");
        // The record is filled in before any frame runs on the marker.
        marker.record = std::make_shared<MarkerRecord>(MarkerRecord{.recordId = "r7"});
        return marker;
    }
};

TEST_F(CollectiblesTest, ACastawayIsBeamedAboard) {
    EventCounter collected(BeamCatchable::OnCollected);
    const Ref<GameObject> castaway = Place("collectibles/castaway", farFromShip);
    CheckGrace(*castaway);
    // One second completes the fill, and the rest leaves time for the castaway to be taken aboard
    // and destroyed.
    RunSeconds(1.5f);
    EXPECT_FALSE(castaway);
    EXPECT_EQ(collected.Count(), 1);
    EXPECT_EQ(level->GetScore(), 1000);
}

TEST_F(CollectiblesTest, ACastawayIsActiveOnlyNearTheView) {
    Place("collectibles/castaway", {3, 0, 20});
    RunFrames();
    EventCounter activated(BeamCatchable::OnActivated);
    EventCounter deactivated(BeamCatchable::OnDeactivated);
    camera->SetSpeed(5, 0);
    ASSERT_TRUE(RunUntil([&] { return activated.Count() == 1; }));
    // The castaway at 20 becomes active when the camera is 14 short of it, and inactive when the
    // camera is 11 past it, at 31.
    EXPECT_EQ(camera->distanceStep, 6);
    ASSERT_TRUE(RunUntil([&] { return deactivated.Count() == 1; }));
    EXPECT_EQ(camera->distanceStep, 31);
}

TEST_F(CollectiblesTest, ACastawaysBubbleShowsItsMood) {
    GameObject& castaway = Place("collectibles/castaway", farFromShip);
    Renderer& bubble = *castaway.GetTransform().Find("Bubble")->GetComponent<Renderer>();
    const auto row = [&] { return bubble.GetMaterial()->GetMainTextureOffset().y; };
    // The bubble first appears between 3.9 and 6.1 s after the start. Its texture row then tells
    // the mood: 0.75 while waiting, 0.5 while in reach, and 0 once the ship has been away longer
    // than the grace time.
    RunSeconds(3.9f);
    EXPECT_FALSE(bubble.IsEnabled());
    RunSeconds(2.2f);
    EXPECT_TRUE(bubble.IsEnabled());
    EXPECT_EQ(row(), 0.75f);
    Hold(castaway, true, 0.6f);
    EXPECT_EQ(row(), 0.5f);
    Hold(castaway, false, 0.6f);
    EXPECT_EQ(row(), 0);
}

TEST_F(CollectiblesTest, ACastawaysBubbleCountsFromTheStartOfPlayEvenOutsideItsWindow) {
    GameObject& castaway = Place("collectibles/castaway", {3, 0, 20});
    const EventCounter activated(BeamCatchable::OnActivated);
    const Renderer& bubble = *castaway.GetTransform().Find("Bubble")->GetComponent<Renderer>();
    RunSeconds(6.1f);
    // The camera has not come near enough to activate the castaway, yet its bubble has appeared on
    // time.
    EXPECT_EQ(activated.Count(), 0);
    EXPECT_TRUE(bubble.IsEnabled());
}

TEST_F(CollectiblesTest, ASupplyNeedsItsItemAndItsPowerUp) {
    ship->SetLevelU7(0);
    GameObject& withoutItem = Place("collectibles/blast_supply", farFromShip);
    RunFrames();
    EXPECT_TRUE(withoutItem.GetTransform().Find("Empty")->GetGameObject().IsActiveSelf());

    Grant(ItemId::BlastCollectible);
    Grant(ItemId::ShieldCollectible);
    // Three seconds would be enough to fill it, so a score of 0 shows that owning the item does
    // not suffice.
    Hold(Place("collectibles/shield_supply", farFromShip), true, 3);
    EXPECT_EQ(level->GetScore(), 0);

    GameObject& supply = Place("collectibles/blast_supply", farFromShip);
    CheckGrace(supply);
    // CheckGrace leaves the supply half full, so one more second completes it.
    RunSeconds(1.1f);
    EXPECT_EQ(Count(PickupKind::Blast), 1);
    EXPECT_EQ(level->GetScore(), 1000);
}

TEST_F(CollectiblesTest, AFriendsMarkerIsSavedAsClaimedBeforeItPays) {
    GameObject& marker = PlaceMarker().GetGameObject();
    Hold(marker, true, 1.5f);
    Hold(marker, false, 1);
    // Time spent at 1.5 s is lost after a second away, so the claim below needs its full 2 s
    // again.
    EXPECT_LT(FillOf(marker), 0.01f);
    Hold(marker, true, 2.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::RecordClaimed("r7")), 1);

    // Counting starts only after the claim is stored. The coins follow between 0.2 and 0.5 s
    // later, so a run that stops in between has already used up the claim.
    EventCounter coins(ShipPickupC::OnSpawned);
    RunSeconds(0.2f);
    EXPECT_EQ(coins.Count(), 0);
    RunSeconds(0.3f);
    EXPECT_GT(coins.Count(), 0);
}

TEST_F(CollectiblesTest, AMarkerCollapsedBeforeItsStartCannotBeClaimed) {
    EventCounter claimed(OnlineRecordMarker::OnClaimed);
    OnlineRecordMarker& marker = PlaceMarker();
    // No frame has run since the marker was placed, so the collapse comes before its start. Four
    // seconds in reach is twice what a claim needs.
    marker.Collapse();
    Hold(marker.GetGameObject(), true, 4);
    EXPECT_EQ(claimed.Count(), 0);
}

}  // namespace
