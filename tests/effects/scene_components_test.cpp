// The small components that scene authors put on level and menu objects.

#include "effects/actions/action_list.h"
#include "effects/actions/child_activation_action.h"
#include "effects/actions/level_action_trigger.h"
#include "effects/animation/side_aware_animator.h"
#include "effects/collectibles/fly_to_target.h"
#include "effects/motion/curve_settle.h"
#include "levels/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/graphics/material.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/weapon_base.h"
#include "ship/weapons/weapon_trigger_relay.h"
#include "support/game_test.h"

namespace {

using SceneComponentsTest = GameTest;

// Counts its shots and does nothing else, so that the weapon zone test can read how many the
// cooldown let through.
class CountingWeapon : public WeaponBase {
public:
    void Fire() override { ++volleys; }

    int volleys = 0;
};
VELTRANE_COMPONENT(CountingWeapon);

TEST_F(SceneComponentsTest, APushFieldWorksForItsTimeAndPushesHarderFurtherOut) {
    // The trigger is on from 0.5 s to 0.5 + 1 = 1.5 s. The checks fall at 0.45 s (off), 0.55 s
    // (on), 0.75 s (bodies moving) and 1.75 s (off again), each a little away from a switch so
    // that a step more or less does not matter.
    GameObject& field = Spawn(R"(
layer: PushFields
components:
  SphereCollider: {radius: 3, isTrigger: true}
  PushFieldTrigger: {strength: 2, power: 1, enableDelay: 0.5, activeTime: 1, layerDelay: 2, pushedLayer: 16}
)");
    const auto prop = [&](float x) {
        return Spawn("{layer: Props, position: [" + Text::FromFloat(x) +
                     ", 0, 0], components: {Rigidbody: {}, "
                     "SphereCollider: {radius: 0.1}}}")
            .GetComponent<Rigidbody>();
    };
    const Ref<Rigidbody> near = prop(1);
    const Ref<Rigidbody> far = prop(-2);
    const Collider& trigger = *field.GetComponent<Collider>();
    EXPECT_FALSE(trigger.IsEnabled());
    RunSeconds(0.45f);
    EXPECT_FALSE(trigger.IsEnabled());
    EXPECT_EQ(near->velocity, Vector3());
    RunSeconds(0.1f);
    EXPECT_TRUE(trigger.IsEnabled());
    RunSeconds(0.2f);
    EXPECT_GT(near->velocity.x, 0);
    // The bodies stand on opposite sides and are pushed outward, hence the minus sign. At power 1
    // the push grows with the distance, 2 against 1; the factor 1.5 leaves room for the drift of
    // both while the field works.
    EXPECT_LT(far->velocity.x, -1.5f * near->velocity.x) << "twice as far, pushed about twice as hard";
    RunSeconds(1);
    EXPECT_FALSE(trigger.IsEnabled());
    // Only 1.75 s have passed, less than the layerDelay of 2, so the layer is still the one from
    // the text.
    EXPECT_EQ(near->GetGameObject().GetLayer(), LayerMask::NameToLayer("Props"));

    const Ref<GameObject> lasting = Spawn("components: {SphereCollider: {isTrigger: true}, PushFieldTrigger: {}}");
    RunSeconds(5);
    EXPECT_TRUE(lasting->GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(near->GetGameObject().GetLayer(), 16) << "what it pushed has moved on";
}

TEST_F(SceneComponentsTest, ATorqueSpinsTheBodyAboutItsUpAxisForItsTime) {
    // Turning by 90 degrees about x takes the body's own up from +y to +z, so the spin has to show
    // in z and not in x. Without drag nothing slows the body, so the spin at 1.1 s and at 1.6 s,
    // both past the duration of 1, can be held to be the same.
    const Ref<Rigidbody> body =
        Spawn(
            "{rotation: [90, 0, 0], components: {Rigidbody: {angularDrag: 0}, TorqueSpinner: {torque: 60, "
            "duration: 1}}}")
            .GetComponent<Rigidbody>();
    RunSeconds(0.5f);
    EXPECT_GT(body->angularVelocity.z, 1) << "its up points along +z";
    EXPECT_NEAR(body->angularVelocity.x, 0, 1e-3f);
    RunSeconds(0.6f);
    const Vector3 spin = body->angularVelocity;
    RunSeconds(0.5f);
    EXPECT_THAT(body->angularVelocity, IsNear(spin));
}

TEST_F(SceneComponentsTest, AnObjectSettlesOnTheGroundLevelAlongItsCurve) {
    // Without an override only height and rotation settle: x and z stay at 2 and 4 while y goes to
    // 0. The component then switches itself off.
    const Ref<GameObject> crate =
        Spawn("{position: [2, 3, 4], rotation: [20, 30, 40], components: {CurveSettle: {duration: 1, curve: eased}}}");
    const Ref<GameObject> slid = Spawn(
        "{position: [2, 3, 4], components: {CurveSettle: {duration: 1, curve: linear, overrideX: true, targetX: -1}}}");
    RunSeconds(0.5f);
    // Halfway along a linear curve x is 2 + (-1 - 2) * 0.5 = 0.5.
    EXPECT_NEAR(slid->GetTransform().GetPosition().x, 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_THAT(crate->GetTransform().GetPosition(), IsNear(Vector3{2, 0, 4}));
    EXPECT_NEAR(Quaternion::Angle(crate->GetTransform().GetRotation(), Quaternion::identity), 0, 0.01f);
    EXPECT_FALSE(crate->GetComponent<CurveSettle>()->IsEnabled());
    EXPECT_THAT(slid->GetTransform().GetPosition(), IsNear(Vector3{-1, 0, 4}));
}

TEST_F(SceneComponentsTest, AJitterLeavesItsStartAndWandersNearItsParentsOrigin) {
    // With both ends of the interval at 0.5 the wait is fixed and the checks can be timed. Having
    // no parent, the buoy wanders about the world's origin, not about its start at x 5.
    const Ref<GameObject> buoy = Spawn(
        "{position: [5, 0, 0], components: {RandomJitter: {amplitude: 0.5, minInterval: 0.5, maxInterval: 0.5, "
        "lerpRate: 0.2}}}");
    RunSeconds(0.45f);
    EXPECT_THAT(buoy->GetTransform().GetPosition(), IsNear(Vector3{5, 0, 0}));
    for (int interval = 0; interval < 6; ++interval) {
        // Each check comes 0.45 s into an interval, at 0.95 s, 1.45 s and so on, when the buoy has
        // nearly reached its new place at the amplitude's distance from the origin.
        RunSeconds(0.5f);
        EXPECT_NEAR(buoy->GetTransform().GetPosition().Magnitude(), 0.5f, 0.05f) << interval;
    }
}

TEST_F(SceneComponentsTest, TheTiltRollsByEachFramesSidewaysMove) {
    GameObject& plane = Spawn("components: {BankingTilt: {tiltFactor: 10, lerpRate: 1}}");
    // One frame at rest first, so that the half unit that follows is the move of a single frame.
    // -0.5 times the factor 10 gives a roll of 5 degrees with the sign turned round, and lerpRate
    // 1 reaches it at once.
    RunFrames();
    plane.GetTransform().Translate({-0.5f, 0, 0});
    RunFrames();
    EXPECT_NEAR(plane.GetTransform().GetEulerAngles().z, 5, 0.01f);
    RunFrames();
    // An angle just under level can read as nearly 360, so the difference to 0 is taken the short
    // way round.
    EXPECT_NEAR(Mathf::DeltaAngle(0, plane.GetTransform().GetEulerAngles().z), 0, 0.01f) << "at rest, level again";
}

TEST_F(SceneComponentsTest, SignsFaceTheCameraFromInFrontAndOverlaysStandBetween) {
    Spawn("{tag: MainCamera, position: [0, 5, -10], components: {Camera: {}}}");
    GameObject& sign = Spawn(R"(
position: [3, 0, 0]
components: {CameraFacingBillboard: {}}
children:
  - {name: Label, components: {TowardCameraOffset: {target: .., distance: 2}}}
)");
    RunFrames();
    // From the camera to the sign it is (3, -5, 10), but the expected forward has no x: the sign
    // pitches with the camera's height and does not turn sideways.
    const Vector3 away = Vector3{0, -5, 10}.Normalized();
    EXPECT_THAT(sign.GetTransform().GetForward(), IsNear(away));
    const Vector3 label = sign.GetTransform().Find("Label")->GetPosition();
    EXPECT_NEAR(Vector3::Distance(label, {3, 0, 0}), 2, 1e-4f);
    EXPECT_THAT((Vector3{0, 5, -10} - label).Normalized(),
                IsNear((Vector3{0, 5, -10} - Vector3{3, 0, 0}).Normalized()));

    // The camera at z -10 looks along +z, so z -20 is behind it. The rotation is reset because the
    // sign still has its pitch from above.
    sign.GetTransform().SetPosition({0, 0, -20});
    sign.GetTransform().SetRotation(Quaternion::identity);
    RunFrames();
    EXPECT_THAT(sign.GetTransform().GetForward(), IsNear(Vector3::forward)) << "behind the camera it is left alone";
}

TEST_F(SceneComponentsTest, SideClipsPlayPairAThenPairBThenNothing) {
    for (const char* clip : {SideAwareAnimator::rightClipA, SideAwareAnimator::leftClipA, SideAwareAnimator::rightClipB,
                             SideAwareAnimator::leftClipB}) {
        WriteAsset(std::string("animations/") + clip + ".yaml",
                   "tracks: [{property: localScale.y, keys: [[0, 1], [1, 2]]}]");
    }
    GameObject& ship = GameObject::Create();
    ship.SetActive(false);
    // The ship only gives a position to compare with: at x 1 it has the gate on its right at 3 and
    // on its left at -3.
    ship.GetTransform().SetPosition({1, 0, 0});
    PlayerShipBase::mainShip = ship.AddComponent<PlayerShipBase>();
    const std::string clips = "clips: [SideRightA, SideLeftA, SideRightB, SideLeftB], playAutomatically: false";
    GameObject& idle = Spawn("components: {Animation: {" + clips + "}, SideAwareAnimator: {}}");
    GameObject& gate =
        Spawn("{position: [3, 0, 0], components: {Animation: {" + clips + "}, SideAwareAnimator: {step: 1}}}");
    idle.SendMessage("PlaySideClip");
    EXPECT_FALSE(idle.GetComponent<Animation>()->IsPlaying());

    Animation& animation = *gate.GetComponent<Animation>();
    gate.SendMessage("PlaySideClip");
    EXPECT_TRUE(animation.IsPlaying(SideAwareAnimator::rightClipA));
    // The side is read anew at each message while the pair moves on, so the second message takes
    // the left clip of pair B.
    gate.GetTransform().SetPosition({-3, 0, 0});
    gate.SendMessage("PlaySideClip");
    EXPECT_TRUE(animation.IsPlaying(SideAwareAnimator::leftClipB));
    // No time passes in this test, so the clip would still count as playing. Once it is stopped,
    // the last check sees only what the third message does.
    animation.Stop();
    gate.SendMessage("PlaySideClip");
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(SceneComponentsTest, AnItemHighOnTheScreenFliesToItsCounterWhichIsToldOfIt) {
    // Size 5 makes the view 10 high, so the threshold of 0.5 lies at y 0: the coin at -1 stands at
    // 0.4 of the height, the coin at 1 at 0.6.
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographic: true, orthographicSize: 5}}}");
    const Ref<ActionList> counter = Spawn<ActionList>(
        "{tag: FlyTarget, position: [4, 4, 0], components: {ActionList: {enabled: false, playOnStart: false, items: "
        "[{delay: 100}]}}}");
    const EventCounter told(counter->OnStarted);
    GameObject& pickup = Spawn(R"(
children:
  - {name: Coin}
  - {name: Goal}
components:
  FlyToTarget: {item: ./Coin, destination: ./Goal, curve: linear, speed: 2, screenThreshold: 0.5, messageDelay: 0.4}
)");
    FlyToTarget& flight = *pickup.GetComponent<FlyToTarget>();
    Transform& coin = *pickup.GetTransform().Find("Coin");
    coin.SetPosition({0, -1, 0});
    flight.Launch();
    EXPECT_FALSE(flight.IsEnabled()) << "below the threshold";

    coin.SetPosition({0, 1, 0});
    flight.Launch();
    // From (0, 1) to (4, 4) it is 5 units, which speed 2 covers in 1 / 2 = 0.5 s, so about 2.5 are
    // left after 0.25 s. The message goes out at 0.4 s, before the arrival; hence the checks at
    // 0.45 s for the message and 0.55 s for the coin.
    RunSeconds(0.25f);
    const float left = Vector3::Distance(coin.GetPosition(), {4, 4, 0});
    EXPECT_GT(left, 1);
    EXPECT_LT(left, 4) << "on its way";
    EXPECT_EQ(told.Count(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(told.Count(), 1);
    RunSeconds(0.1f);
    EXPECT_FALSE(coin.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(flight.IsEnabled());
}

TEST_F(SceneComponentsTest, TriggeredActionsWaitForNothingButTheLevelsEnd) {
    GameObject& door = Spawn(R"(
components:
  ActionList: {enabled: false, playOnStart: false, items: [{delay: 100}]}
  LevelActionTrigger: {actions: .}
)");
    const EventCounter played(door.GetComponent<ActionList>()->OnStarted);
    door.SendMessage("Trigger");
    EXPECT_EQ(played.Count(), 1);
    LevelManager::OnLevelCompleted.Raise();
    door.SendMessage("Trigger");
    EXPECT_EQ(played.Count(), 1);
}

TEST_F(SceneComponentsTest, TheShipInsideAZonePlaysItsActionsAtEveryStep) {
    GameObject& zone = Spawn(R"(
layer: Zones
components:
  BoxCollider: {size: 4, isTrigger: true}
  ActionList: {enabled: false, playOnStart: false, items: [{delay: 100}]}
  TaggedTriggerAction: {mode: Actions, cooldown: 10, actions: .}
)");
    const EventCounter played(zone.GetComponent<ActionList>()->OnStarted);
    Spawn("{tag: Player, layer: Player, components: {Rigidbody: {}, SphereCollider: {}}}");
    Spawn("{layer: Player, components: {Rigidbody: {}, SphereCollider: {}}}");
    // Physics steps of 0.02 s make 50 in a second, with one start at each. The cooldown of 10
    // would leave a single start, and counting the untagged body too would give about 100.
    RunSeconds(1);
    EXPECT_NEAR(played.Count(), 50, 1) << "no cooldown in this mode, and only the tagged body counts";
}

TEST_F(SceneComponentsTest, TheShipInsideAZoneFiresItsWeaponAsOftenAsTheCooldownAllows) {
    // The zone is given the relay on Tower, not the gun, which gets its volleys as the relay's
    // child.
    GameObject& zone = Spawn(R"(
layer: Zones
components:
  BoxCollider: {size: 4, isTrigger: true}
  TaggedTriggerAction: {cooldown: 0.5, weapon: ./Tower}
children:
  - {name: Tower, components: {WeaponTriggerRelay: {}}, children: [{name: Gun, components: {CountingWeapon: {}}}]}
)");
    const CountingWeapon& gun = *zone.GetTransform().Find("Tower/Gun")->GetComponent<CountingWeapon>();
    Spawn("{layer: Player, components: {Rigidbody: {}, SphereCollider: {}}}");
    RunSeconds(1);
    EXPECT_EQ(gun.volleys, 0) << "only the tagged body counts";

    GameObject& ship = Spawn("{tag: Player, layer: Player, components: {Rigidbody: {}, SphereCollider: {}}}");
    RunSeconds(0.05f);
    EXPECT_EQ(gun.volleys, 1) << "the first step inside fires at once";
    // Volleys come on entering, then 0.5 s and 1 s later. At 1.15 s that makes three, with the
    // next due at 1.5 s.
    RunSeconds(1.1f);
    EXPECT_EQ(gun.volleys, 3);
    ship.GetTransform().SetPosition({10, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(gun.volleys, 3) << "the cooldown runs only while the ship is inside";
}

TEST_F(SceneComponentsTest, ChildrenAreSwitchedOnByNameAndAMissingOneIsAFault) {
    // Blue is left out of the list and has to stay off, which shows that the names decide and not
    // merely being a child.
    WriteAsset("data/child_activations/probe_lights.yaml", "childNames: [Red, Green]");
    GameObject& mast = Spawn(R"(
children:
  - {name: Red, active: false}
  - {name: Green, active: false}
  - {name: Blue, active: false}
)");
    Resources::Load<ChildActivationAction>("probe_lights")->Apply(mast.GetTransform());
    EXPECT_TRUE(mast.GetTransform().Find("Red")->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(mast.GetTransform().Find("Green")->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(mast.GetTransform().Find("Blue")->GetGameObject().IsActiveSelf());
    WriteAsset("data/child_activations/probe_missing.yaml", "childNames: [Red, White]");
    EXPECT_THROW(Resources::Load<ChildActivationAction>("probe_missing")->Apply(mast.GetTransform()), ContentError);
}

TEST_F(SceneComponentsTest, PixelArtMaterialsAreDrawnWithHardEdges) {
    WriteAsset("materials/probe_pixels.yaml", "{shader: unlit, mainTexture: ui/disc}");
    Spawn("components: {PointFilterTextures: {materials: [probe_pixels]}}");
    RunFrames();
    EXPECT_EQ(Resources::Load<Material>("probe_pixels")->GetMainTexture()->filterMode, FilterMode::Point);
}

}  // namespace
