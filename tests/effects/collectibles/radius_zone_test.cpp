/*
 * Checks a cargo that waits for the ship, is towed by it and pays out at a marker, along with the
 * cases where it brings coins, stands down or is hit by shots. Start stores a delivery reminder
 * and builds the level, and fills `zone` and `marker`, so it has to come first. BeginAndMoveShip
 * then starts play and disables the ship, which from there on stands where the test puts it.
 */
#include "effects/collectibles/radius_zone.h"

#include "foundation/prefs_store.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/assets/resources.h"
#include "ship/projectiles/projectile_base.h"
#include "support/field_test.h"
#include "ui/ui_manager.h"
#include "world/collectibles/reminder_marker.h"

namespace {

using enum RadiusZone::State;

class RadiusZoneTest : public FieldTest {
protected:
    /// A delivery to `remindedLevel` brought the player back, and items can drop in level 1. The cargo and the
    /// marker are in place before play begins.
    void Start(int remindedLevel = 1) {
        const DateTime now = DateTime::Now();
        // The delivery began a minute ago and runs for another hour, so the present lies inside it
        // whenever the test runs.
        const ReminderRecord delivery{.type = ReminderRecord::deliveryType,
                                      .start = now.AddSeconds(-60),
                                      .end = now.AddSeconds(3600),
                                      .variant = remindedLevel};
        // The record is stored before the reminders manager is spawned, so that the manager can
        // find it as it starts.
        PrefsStore::SetScrambledString(PrefKeys::Reminder(0), delivery.ToJson());
        Spawn("prefab: managers/reminders");
        Prepare();
        GameState::MarkLevelDone(PlayMode::Campaign, 2);
        UiManager::OnStartPressed.Raise();
        zone = Place("collectibles/radius_zone", {3, 0, 4}).GetComponent<RadiusZone>();
        marker = Place("collectibles/reminder_marker", {-1, 0, 2}).GetComponent<ReminderMarker>();
        RunFrames();
    }

    /// Waits for the ship to take control, then holds it where the test wants it.
    void BeginAndMoveShip(Vector3 to) {
        Begin();
        RunSeconds(3);
        ship->SetEnabled(false);
        MoveShip(to);
    }
    void MoveShip(Vector3 to) const { ship->GetTransform().SetPosition(to); }

    bool IsShown(const char* look) const { return marker->GetTransform().Find(look)->GetGameObject().IsActiveSelf(); }

    Ref<RadiusZone> zone;
    Ref<ReminderMarker> marker;
};

TEST_F(RadiusZoneTest, TheShipTowsTheCargoToItsMarkerWhichPaysTheLevelsItemOnce) {
    Start();
    // Without a candidate the level would have no item to pay.
    ASSERT_GT(ItemStore::GetInstance().GetCandidateCount(), 0);
    const EventCounter pickedUp(RadiusZone::OnZoneEvent1), delivered(RadiusZone::OnZoneEvent0);
    EXPECT_FALSE(zone->IsEnabled()) << "it waits for play";
    EXPECT_TRUE(IsShown("Ready"));

    // The cargo stands at x 3: from 0.9 the ship is 2.1 away, from 1.1 it is 1.9.
    BeginAndMoveShip({0.9f, 0, 4});
    RunFrames(2);
    EXPECT_EQ(zone->GetState(), Waiting) << "beyond its radius of 2";
    MoveShip({1.1f, 0, 4});
    RunFrames(2);
    EXPECT_EQ(zone->GetState(), Attached);

    MoveShip({2, 0, -1});
    RunSeconds(3);
    // The ship is at z -1, so the cargo hangs about 1.3 behind it.
    EXPECT_LT(Vector3::Distance(zone->GetPosition(), {2, 0, -2.3f}), 0.5f) << "it trails the ship";

    const int score = level->GetScore();
    // Towed to this spot the cargo would hang near z 3.3, yet it ends at z 2, on the marker
    // itself.
    MoveShip({-1, 0, 4.6f});
    ASSERT_TRUE(RunUntil([&] { return !zone->GetGameObject().IsActiveSelf(); }, 8));
    EXPECT_THAT(zone->GetPosition(), IsNear({-1, 0, 2}, 0.1f));
    EXPECT_TRUE(IsShown("Done"));
    EXPECT_EQ(pickedUp.Count(), 1);
    EXPECT_EQ(delivered.Count(), 1);
    // One item and one event of either kind show that staying at the marker does not pay twice.
    EXPECT_EQ(Count(PickupKind::Item), 1);
    EXPECT_EQ(level->GetScore(), score + 1000);
    EXPECT_FALSE(ReminderScheduler::GetInstance().IsActiveReminderType9());
}

TEST_F(RadiusZoneTest, ACargoAfterTheLevelsItemBringsCoinsThatTheStarsCountOn) {
    Start();
    BeginAndMoveShip({-3, 0, -3});
    // An item already in the level uses up its allowance, so the delivery has to pay in coins.
    Place("pickups/item", {-3, 0, 4});
    const int stars = level->GetMaximumStars();
    RadiusZone::OnZoneEvent0.Raise(*zone);
    RunFrames();
    // The split between single coins and fives is left open: ten fives, or five fives and 25
    // singles, both make 50.
    EXPECT_EQ(Count(PickupKind::Coin) + 5 * Count(PickupKind::FiveCoins), 50);
    EXPECT_EQ(level->GetMaximumStars(), stars + 50);
}

TEST_F(RadiusZoneTest, WithoutADeliveryForThisLevelTheCargoAndItsMarkerStandDown) {
    // The reminder is for level 2 while level 1 is played.
    Start(2);
    EXPECT_FALSE(zone->GetGameObject().IsActiveSelf());
    EXPECT_EQ(zone->GetState(), Done);
    EXPECT_FALSE(IsShown("Ready"));
    EXPECT_TRUE(IsShown("Done"));
}

TEST_F(RadiusZoneTest, ShotsKnockTheCargoForwardButNeverBackAndNoFasterThanTheirLimit) {
    Start();
    BeginAndMoveShip({-3, 0, -3});
    // The shot starts 2 units behind the cargo and flies forward at 12, three times the speed that
    // the cargo may reach.
    ProjectileBase::Spawn(Resources::Load<ProjectileBase>("shots/player_shot"), {3, 0, 2}, {0, 0, 12}, 5,
                          {.isPlayer = true});
    ASSERT_TRUE(RunUntil([&] { return zone->GetVelocity().z > 0; }, 1));
    EXPECT_LE(zone->GetVelocity().Magnitude(), 4);

    // The first push comes from ahead and would drive the cargo back, the second from one side,
    // and the last two from behind, where they could add up beyond the limit of 4.
    for (const Vector3 from : {Vector3{3, 0, 6}, Vector3{2, 0, 3}, Vector3{3, 0, 3}, Vector3{3, 0, 3}}) {
        zone->PushAwayFrom(from);
        EXPECT_LE(zone->GetVelocity().Magnitude(), 4 + 1e-4f);
        EXPECT_GE(zone->GetVelocity().z, 0);
    }
}

}  // namespace
