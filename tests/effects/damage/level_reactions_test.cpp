// How scenes and units react to play: the low-health overlay, scorched units, shadows on the play plane, drifting
// wrecks, breaking and spinning scenery.

#include "effects/damage/low_health_overlay.h"
#include "effects/damage/unit_damage_shader.h"
#include "effects/destruction/debris_on_trigger.h"
#include "effects/scenery/scenery_spinner.h"
#include "foundation/display/quality_manager.h"
#include "platform/graphics/material.h"
#include "platform/physics/collider.h"
#include "screens/results/results_screen.h"
#include "support/unit_test.h"

namespace {

// Runs one overlay beside a ship whose health the tests set directly, and reads back the overlay's
// level and the colour of its material.
class LowHealthOverlayTest : public FieldTest {
protected:
    void SetUp() override {
        Prepare();
        // The overlay is spawned between Prepare and Begin and gets a frame, so it is in place
        // when play starts.
        overlay = Spawn<LowHealthOverlay>(R"(
components:
  MeshRenderer: {mesh: quad, material: {shader: unlit}}
  LowHealthOverlay: {overlayRenderer: ., fadeSpeed: 0.25, bumpAmount: 0.5, pulseSpeed: 3}
)");
        RunFrames();
        Begin();
    }

    float Level() const { return overlay->GetOverlayLevel(); }
    Color Colour() const { return overlay->GetComponent<Renderer>()->GetSharedMaterial()->GetColor(); }
    // Changes the health alone; the tests raise the damage event or call Bump themselves, which
    // keeps the number of bumps known.
    void Hurt(float fraction) { ship->SetHealth(ship->GetMaxHealth() * fraction); }

    Ref<LowHealthOverlay> overlay;
};

TEST_F(LowHealthOverlayTest, ABumpFadesAwayWhileTheShipIsWellEnough) {
    EXPECT_FALSE(overlay->IsEnabled());
    // At 0.3 the ship still counts as well enough, while 0.2 in the next test makes it weak.
    Hurt(0.3f);
    PlayerShipBase::OnShipDamaged.Raise(*ship);
    RunSeconds(1);
    // The bump of 0.5 loses 0.25 in a second.
    EXPECT_NEAR(Level(), 0.25f, 0.01f);
    EXPECT_NEAR(Colour().r, Level(), 1e-4f) << "from black to red";
    RunSeconds(1.1f);
    // The fade needs 2 s and 2.1 s have passed. The level stops at exactly zero, and the component
    // then switches itself off.
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(overlay->IsEnabled());
}

TEST_F(LowHealthOverlayTest, AWeakShipMakesItPulseWhateverTheBumps) {
    Hurt(0.2f);
    overlay->Bump();
    float lowest = 1;
    float highest = 0;
    // Three seconds of frames let the pulse reach both ends of its range. The bump on every
    // twentieth frame must neither lift the low end nor push the high end past 1.
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 20 == 0) overlay->Bump();
        RunFrames();
        lowest = std::min(lowest, Level());
        highest = std::max(highest, Level());
    }
    EXPECT_NEAR(lowest, 0.1f, 0.01f);
    EXPECT_NEAR(highest, 1, 0.01f);
    EXPECT_TRUE(overlay->IsEnabled());
}

TEST_F(LowHealthOverlayTest, TheEndOfTheLevelRaisesItToFullAndTheResultsHideIt) {
    Hurt(0.3f);
    overlay->Bump();
    RunFrames();
    LevelManager::OnLevelCompleted.Raise();
    const float start = Level();
    RunSeconds(0.2f);
    // The rise is the pulse speed of 3 times 0.45, half the distance between the pulse's ends of
    // 0.1 and 1. That makes 1.35 a second, or 0.27 in 0.2 s, so the further second is ample to
    // reach full.
    EXPECT_NEAR(Level() - start, 0.2f * 3 * 0.45f, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Colour(), Color::red);
    ResultsScreen::OnShown.Raise();
    // The results screen takes the whole object away, not just the component.
    EXPECT_FALSE(overlay->GetGameObject().IsActiveSelf());
}

using LevelReactionsTest = UnitTest;

TEST_F(LevelReactionsTest, AUnitsMaterialsScorchAsItLosesHealth) {
    const Ref<UnitBase> unit = AddUnit("health: 10", R"(
  MeshRenderer: {mesh: cube, material: {shader: lit}}
  UnitDamageShader: {damageRenderers: [.]}
)");
    const auto damage = [&] {
        return unit->GetComponent<Renderer>()->GetSharedMaterial()->GetFloat(UnitDamageShader::damageProperty);
    };
    EXPECT_EQ(damage(), 0);
    unit->TakeDamage(7);
    // The property holds the share of health lost: 7 of 10 is 0.7.
    EXPECT_NEAR(damage(), 0.7f, 1e-5f);
}

TEST_F(LevelReactionsTest, AShadowStandsOnThePlayPlaneUnderItsFlyerWhileTheFlyerIsNearTheCamera) {
    // Two units ahead of the camera is near enough for a follower to be updated.
    const float nearZ = camera->GetPosition().z + 2;
    // Three cases share one scene: a shadow that follows a flyer, a follower with neither target
    // nor collider, and one with a collider. Doubled braces come out single after formatting.
    GameObject& pair = Spawn(fmt::format(R"(
children:
  - {{name: Flyer, position: [1, 2, {}], rotation: [-20, 30, 0]}}
  - name: Shadow
    position: [0, 5, 0]
    components: {{PlayPlaneFollower: {{followedObject: ../Flyer, copyYaw: true, yawWeights: [0.5, 1, 0], heightScale: 0.25}}}}
  - {{name: Loose, position: [0, 5, {}], components: {{PlayPlaneFollower: {{}}}}}}
  - {{name: Target, position: [0, 5, {}], components: {{SphereCollider: {{}}, PlayPlaneFollower: {{}}}}}}
)",
                                         nearZ, nearZ, nearZ));
    const Transform& flyer = *pair.GetTransform().Find("Flyer");
    const Transform& shadow = *pair.GetTransform().Find("Shadow");
    RunFrames();
    EXPECT_THAT(shadow.GetPosition(), IsNear(GameCamera::ProjectToPlayPlane(flyer.GetPosition())));
    EXPECT_EQ(shadow.GetPosition().y, 0);
    // The pitch of -20 reads back as 340 and counts as -20: half of it and all of the yaw of 30.
    EXPECT_NEAR(Mathf::DeltaAngle(0, shadow.GetEulerAngles().y), 20, 0.01f);
    // The flyer's height of 2 times the heightScale of 0.25 adds 0.5 to the scale of 1.
    EXPECT_THAT(shadow.GetLocalScale(), IsNear(Vector3::one * 1.5f));
    // Without a collider an object has nothing to stand in for; with one it stands in for itself.
    EXPECT_EQ(pair.GetTransform().Find("Loose")->GetPosition().y, 5);
    EXPECT_EQ(pair.GetTransform().Find("Target")->GetPosition().y, 0);

    const Vector3 left = shadow.GetPosition();
    // The flyer is now 22 units ahead of the camera, so the shadow is no longer updated and keeps
    // its last place.
    pair.GetTransform().Find("Flyer")->SetPosition({-1, 2, nearZ + 20});
    RunFrames();
    EXPECT_EQ(shadow.GetPosition(), left) << "too far ahead of the camera";
}

TEST_F(LevelReactionsTest, AWreckCoastsHalfItsStartSpeedForItsDriftTimeAndTurnsALittle) {
    const Ref<GameObject> wreck = Spawn("components: {DriftAndTurn: {driftVelocity: [2, 0, 0], driftTime: 1}}");
    RunSeconds(3);
    // Half of the start speed of 2 over a drift time of 1 s gives 1 unit. The run lasts 3 s, which
    // shows that the wreck then stays there.
    EXPECT_NEAR(wreck->GetTransform().GetPosition().x, 1, 0.03f);
    // The turn can go either way. DeltaAngle brings a reading such as 350 back to -10, and the
    // absolute value makes that 10, inside the range of 5 to 15.
    const float yaw = std::abs(Mathf::DeltaAngle(0, wreck->GetTransform().GetEulerAngles().y));
    EXPECT_GE(yaw, 4.9f);
    EXPECT_LE(yaw, 15.1f);
}

TEST_F(LevelReactionsTest, SceneryBreaksForGoodButShowsOnlyAboutHalfItsDebrisOnTheWeakestPreset) {
    // The preset has to be in force before the contacts, as it decides how much debris is shown.
    Spawn("components: {QualityManager: {presets: [{id: 0}], startPresetId: 0}}");
    WriteAsset("prefabs/probe_chips.yaml", "{name: Chips}");
    Collider& shot = *Spawn("{layer: PlayerShots, components: {SphereCollider: {}}}").GetComponent<Collider>();
    // At a chance of about one half, 40 contacts give 20 chips with a standard deviation of about
    // 3.2. The bounds of 10 and 30 lie three deviations away, so a random run hardly ever leaves
    // them.
    constexpr int contacts = 40;
    for (int contact = 0; contact < contacts; ++contact) {
        // An object breaks once, so each contact needs a new one. The trigger method is called
        // directly, without waiting for physics to find the contact.
        Spawn<DebrisOnTrigger>("components: {DebrisOnTrigger: {debrisPrefab: probe_chips, debrisLayers: PlayerShots}}")
            .OnTriggerEnter(shot);
    }
    RunFrames();
    // Breaking does not depend on the debris: the objects are gone even where no chips were shown.
    EXPECT_TRUE(FindObjectsOfType<DebrisOnTrigger>().empty());
    const int chips = std::ranges::count_if(FindObjectsOfType<Transform>(),
                                            [](const auto& each) { return each->GetName() == "Chips(Clone)"; });
    EXPECT_GT(chips, contacts / 4);
    EXPECT_LT(chips, contacts * 3 / 4);
}

TEST_F(LevelReactionsTest, AHitShowsItsEffectAndLeavesTheObjectUnhittableAndStill) {
    WriteAsset("prefabs/probe_spark.yaml", "{name: Spark}");
    // The shot's layer is in hitLayers but not in debrisLayers, so this contact is a hit and not a
    // break.
    GameObject& mast = Spawn(R"(
components:
  SphereCollider: {isTrigger: true}
  ScenerySpinner: {spinSpeed: 90, spinEnabled: true}
  DebrisOnTrigger: {hitPrefab: probe_spark, hitLayers: PlayerShots, debrisPrefab: probe_spark, debrisLayers: Enemies}
)");
    Collider& shot = *Spawn("{layer: PlayerShots, components: {SphereCollider: {}}}").GetComponent<Collider>();
    mast.GetComponent<DebrisOnTrigger>()->OnTriggerEnter(shot);
    // The removed components are looked for after a frame, when their destruction has taken
    // effect.
    RunFrames();
    // The component itself survives a hit, while the collider that could be hit again and the
    // spinner are removed.
    EXPECT_TRUE(mast.GetComponent<DebrisOnTrigger>());
    EXPECT_FALSE(mast.GetComponent<Collider>());
    EXPECT_FALSE(mast.GetComponent<ScenerySpinner>());
    EXPECT_TRUE(GameObject::Find("Spark(Clone)"));
}

TEST_F(LevelReactionsTest, ScenerySpinsOnlyWhileInViewAndFastEnough) {
    const auto yawOf = [](const Ref<GameObject>& object) {
        return Mathf::DeltaAngle(0, object->GetTransform().GetEulerAngles().y);
    };
    // The signs % and # stand for the distance and the speed. They are swapped by plain
    // replacement, so the braces need no doubling.
    const std::string spinner =
        "{position: [0, 0, %], components: {MeshRenderer: {mesh: cube}, ScenerySpinner: {spinSpeed: #, spinEnabled: "
        "true}}}";
    const auto place = [&](float z, float speed) -> Ref<GameObject> {
        return Spawn(Text::Replace(Text::Replace(spinner, "%", Text::FromFloat(z)), "#", Text::FromFloat(speed)));
    };
    const Vector3 inView = ship->GetPosition();
    const Ref<GameObject> turning = place(inView.z, 45);
    const Ref<GameObject> slow = place(inView.z, 0.05f);
    // An object 500 units further on is out of view and must not turn, although its speed is the
    // same as the first one's.
    const Ref<GameObject> hidden = place(inView.z + 500, 45);
    RunSeconds(1);
    // At 45 degrees a second a frame turns it by 0.75, so the tolerance allows for two frames.
    EXPECT_NEAR(yawOf(turning), 45, 1.5f);
    // Had the slow one turned, it would read about 0.05 by now, so exact zero shows that its speed
    // is below the limit.
    EXPECT_EQ(yawOf(slow), 0);
    EXPECT_EQ(yawOf(hidden), 0);

    turning->GetTransform().Translate({0, 0, 500});
    // Two frames let the spinner notice that it has left the view before the angle is noted.
    RunFrames(2);
    const float stoppedAt = yawOf(turning);
    RunSeconds(1);
    EXPECT_EQ(yawOf(turning), stoppedAt);
}

}  // namespace
