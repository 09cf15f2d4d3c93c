/*
 * Launches a ship with chosen upgrades and checks the add-ons it carries: the shield, the magnet
 * and regeneration. Progress and owned items are set first and Launch comes after, so that the
 * ship starts with them. The shield is driven through the HUD's press and release events or
 * directly through Use, and its effect is read from the ship, the stock and the bubble's mesh. The
 * magnet is measured by how far a pickup moves in one frame.
 */
#include "levels/hud/hud_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/ship_test.h"
#include "world/addons/magnet.h"
#include "world/addons/shield_bubble.h"
#include "world/addons/ship_addon.h"

class ShieldTest : public ShipTest {
protected:
    static constexpr float duration = 2.5f;
    static constexpr float fade = 0.3f;

    // The level and the stock have to be in place before Launch. The returned shield belongs to
    // the ship.
    ShipAddon& LaunchWithCharges(int charges, int level = 0) {
        PlayerProgress::RaiseUpgradeLevel6(level);
        PlayerProgress::SetStock2(charges);
        Launch();
        return *ship->GetShield();
    }
    void Press() { HudController::OnPowerUpCStarted.Raise(-1, *ship); }
};

TEST_F(ShieldTest, AHeldShieldRunsThroughEveryChargeAndThenDrops) {
    LaunchWithCharges(3);
    const EventCounter raised(ShipAddon::OnAddonEvent0), chained(ShipAddon::OnAddonEvent2);
    Press();
    // Three charges of 2.5 s last 7.5 s, so at 7.45 s the shield is in its final moments and still
    // up.
    RunSeconds(3 * duration - 0.05f);
    Hit(100);
    // The hit of 100 takes nothing, while this one costs 4 * 0.5 = 2 of the ship's 11 health.
    Hit(4, 0.5f);
    EXPECT_EQ(ship->GetHealth(), 9);
    EXPECT_FLOAT_EQ(ship->GetHitRadius(), 0.6f);
    EXPECT_EQ(PlayerProgress::GetStock2(), 0);

    RunSeconds(fade);
    // The stock is used up, so this press must not raise the shield again.
    Press();
    RunFrames();
    EXPECT_FALSE(ship->IsShieldUp());
    EXPECT_FLOAT_EQ(ship->GetHitRadius(), 0.32f);
    EXPECT_EQ(raised.Count(), 1);
    // The first of the three charges raises the shield, and the other two only prolong it.
    EXPECT_EQ(chained.Count(), 2);
}

TEST_F(ShieldTest, AReleasedShieldBeepsHigherAndEndsWithItsCharge) {
    ShipAddon& shield = LaunchWithCharges(3);
    Press();
    // Releasing does not cut the running charge short, but it keeps the next one from being taken:
    // 3 - 1 leaves 2 in stock.
    HudController::OnPowerUpCEnded.Raise(*ship);
    for (const auto& [timeLeft, pitch] : {std::pair{0.8f, 1.0f}, {0.5f, 1.5f}, {0.05f, 2.0f}}) {
        ASSERT_TRUE(RunUntil([&, limit = timeLeft] { return shield.GetTimeLeft() < limit; }));
        EXPECT_EQ(shield.GetComponent<AudioSource>()->GetPitch(), pitch);
    }
    RunSeconds(fade);
    EXPECT_FALSE(ship->IsShieldUp());
    EXPECT_EQ(PlayerProgress::GetStock2(), 2);
}

TEST_F(ShieldTest, APickupAddsAChargeOrAtTheCapStartsOrRefillsAFreeOne) {
    ShipAddon& shield = LaunchWithCharges(4, 15);
    // This pickup fills the stock from 4 to its cap of 5. The next one finds no room and starts a
    // free shield instead, and the third sets the time left back to the full 5 s of this level.
    // None of the free uses touches the stock.
    Collect<AddonPickup>();
    EXPECT_FALSE(ship->IsShieldUp());
    Collect<AddonPickup>();
    RunSeconds(1);
    EXPECT_TRUE(ship->IsShieldUp());
    Collect<AddonPickup>();
    EXPECT_EQ(shield.GetTimeLeft(), 5);
    EXPECT_EQ(PlayerProgress::GetStock2(), 5);
}

TEST_F(ShieldTest, ReinstallingNeverLeavesTheShipShieldedForGood) {
    ShipAddon& shield = LaunchWithCharges(0);
    // At 1 s the charge is still running. At 2.6 s it has run out, but the 0.3 s fade is under way
    // and the ship still counts as shielded. A new install must let the shield end in both states.
    for (float installAt : {1.0f, duration + 0.1f}) {
        shield.Use(true);
        RunSeconds(installAt);
        ASSERT_TRUE(ship->IsShieldUp());
        shield.Install(0, 0);
        RunSeconds(duration);
        EXPECT_FALSE(ship->IsShieldUp()) << "installed after " << installAt << " s";
    }
}

TEST_F(ShieldTest, AHitLightsTheNearSideOfTheBubbleForAMoment) {
    LaunchWithCharges(0).Use(true);
    // The bubble takes ripples only once it is fully shown, so the fade has to end first.
    RunSeconds(fade);
    const Mesh& mesh = *ship->GetComponentInChildren<ShieldBubble>()->GetComponent<MeshRenderer>()->GetMesh();
    // Vertices and colours run in parallel, so a vertex's distance from the start of its list is
    // also the index of its colour.
    const auto alphaAt = [&](auto vertex) { return mesh.GetColors()[vertex - mesh.GetVertices().begin()].a; };
    const auto [left, right] = std::ranges::minmax_element(mesh.GetVertices(), {}, &Vector3::x);

    ship->TakeDamage(1, ship->GetPosition() + Vector3{0.6f, 0, 0});
    EXPECT_GT(alphaAt(right), 1);
    EXPECT_FLOAT_EQ(alphaAt(left), 0.1f);
    RunSeconds(1);
    EXPECT_LE(alphaAt(right), 0.1f);
}

using AddonTest = ShipTest;

TEST_F(AddonTest, TheMagnetPullsWithinItsRangeWhileTheShipMayFire) {
    PlayerProgress::RaiseUpgradeLevel3(10);
    Launch();
    const auto pullAt = [&](float distance, float weight = 1) {
        PickupBase& pickup = Spawn<PickupBase>(fmt::format(
            "components: {{SphereCollider: {{}}, ShipPickupB: {{scatterSpeed: 0, magnetWeight: {}}}}}", weight));
        const Vector3 start = ship->GetPosition() + Vector3::right * distance;
        pickup.SetPosition(start);
        RunFrames();
        // One frame's movement times 60 frames gives units per second.
        return (start.x - pickup.GetPosition().x) * 60;
    };
    // At 1.05, half of a range of 2.1, the pull is 2.8 * 2.8 * 0.75 = 5.88 units per second. A
    // weight of 2 halves that to 2.94, and 2.15 lies just out of range.
    const float halfway = 2.8f * 2.8f * 0.75f;
    EXPECT_NEAR(pullAt(1.05f), halfway, 0.01f);
    EXPECT_NEAR(pullAt(1.05f, 2), halfway / 2, 0.01f);
    EXPECT_EQ(pullAt(2.15f), 0);

    ship->DisableFiringWithMarker();
    EXPECT_GT(pullAt(1), 0);
    ship->DisableFiring();
    EXPECT_EQ(pullAt(1), 0);
}

// A pickup that was there before play began is announced twice, and so is pulled twice as hard.
TEST_F(AddonTest, TheMagnetPullsATwiceAnnouncedPickupTwiceAndSkipsOneThatIsGone) {
    PlayerProgress::RaiseUpgradeLevel3(10);
    Launch();
    const auto addPickup = [&](Vector3 offset) -> PickupBase& {
        PickupBase& pickup = Spawn<PickupBase>("components: {SphereCollider: {}, ShipPickupB: {scatterSpeed: 0}}");
        pickup.SetPosition(ship->GetPosition() + offset);
        return pickup;
    };
    PickupBase& early = addPickup(Vector3::right * 1.05f);
    PickupBase::OnSpawned.Raise(early);
    const PickupBase& late = addPickup(Vector3::left * 1.05f);
    // This pickup was announced and then destroyed before the magnet's next frame, so the magnet
    // still has to cope with its entry.
    DestroyImmediate(addPickup(Vector3::forward).GetGameObject());
    const float start = ship->GetPosition().x;
    RunFrames();
    const float latePull = late.GetPosition().x - (start - 1.05f);
    EXPECT_GT(latePull, 0);
    EXPECT_NEAR(start + 1.05f - early.GetPosition().x, 2 * latePull, latePull * 0.1f);
}

TEST_F(AddonTest, RegenerationHealsAfterEachHitUntilTheRunEnds) {
    Own(ItemId::Regeneration);
    Launch();
    const float perSecond = 11 * PlayerShipBase::GetRegenRate();
    Hit(perSecond);
    // The hit costs one second's healing, so two seconds would overshoot if health were not capped
    // at 11.
    RunSeconds(2);
    EXPECT_EQ(ship->GetHealth(), 11);
    Hit(5);
    RunSeconds(2);
    EXPECT_NEAR(ship->GetHealth(), 6 + 2 * perSecond, 0.01f);

    // Once the results are saved the healing stops, and the health set afterwards stays as it is.
    LevelManager::OnResultsSaved.Raise();
    ship->SetHealth(3);
    RunSeconds(1);
    EXPECT_EQ(ship->GetHealth(), 3);
}
