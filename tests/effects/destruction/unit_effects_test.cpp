// The small effects on unit and effect prefabs: culling by scrolled distance, debris bursts, timed animator triggers.

#include "effects/destruction/debris_burst.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "support/field_test.h"

namespace {

class UnitEffectsTest : public FieldTest {
protected:
    /// Puts the camera's distance this many steps past `depth`.
    void Scroll(int depth, int stepsPast) {
        // Only z scrolls. The rig's x and y are kept, and a frame runs so that the cullers see the
        // new distance before the caller checks.
        const Vector3 rig = camera->GetTransform().GetPosition();
        camera->GetTransform().SetPosition({rig.x, rig.y, static_cast<float>(depth + stepsPast)});
        RunFrames();
    }

    // Matches the exact name, so callers ask for the "(Clone)" form that spawned copies carry.
    static int Count(std::string_view name) {
        return std::ranges::count_if(FindObjectsOfType<Transform>(),
                                     [&](const auto& each) { return each->GetName() == name; });
    }
};

TEST_F(UnitEffectsTest, EffectsRunOnlyWithinTheirStepsOfTheScrolledDistance) {
    Play();
    // The test passes whole steps as world units along z, which holds only while one unit scales
    // to one step.
    ASSERT_EQ(camera->ScaleToPixels(1), 1);
    // Starting 40 steps ahead keeps both systems outside their range, which opens 12 steps before
    // their depth.
    const int depth = camera->distanceStep + 40;
    const auto place = [&](float y) -> ParticleSystem& {
        return Spawn<ParticleSystem>(
            Text::Format("{{position: [0, {}, {}], components: {{ParticleSystem: {{emissionRate: 10}}, "
                         "ScrollRangeCuller: {{cullParticles: "
                         "true}}}}}}",
                         y, depth));
    };
    ParticleSystem& level = place(0);
    ParticleSystem& deep = place(-8);
    RunFrames();
    const float correction = GameCamera::ScaleBelowEdge(-8);
    // The correction has to exceed one step, or the shifted bounds could not be told from those of
    // the level system.
    ASSERT_LT(correction, -1);

    // Both bounds are inclusive, from -12 to 8. The last row goes back from 9 to 8 to show that a
    // stopped system starts again.
    const struct {
        int stepsPast;
        bool isLevelRunning;
    } cases[] = {{-13, false}, {-12, true}, {0, true}, {8, true}, {9, false}, {8, true}};
    for (const auto& [stepsPast, isLevelRunning] : cases) {
        Scroll(depth, stepsPast);
        EXPECT_EQ(level.IsEmitting(), isLevelRunning) << stepsPast;
    }
    // Its bounds move by its correction: from e - 12 to 8 - e.
    Scroll(depth, static_cast<int>(std::floor(8 - correction)));
    EXPECT_TRUE(deep.IsEmitting());
    Scroll(depth, static_cast<int>(std::floor(8 - correction)) + 1);
    EXPECT_FALSE(deep.IsEmitting());
    Scroll(depth, static_cast<int>(std::ceil(correction - 12)));
    EXPECT_TRUE(deep.IsEmitting());
    Scroll(depth, static_cast<int>(std::ceil(correction - 12)) - 1);
    EXPECT_FALSE(deep.IsEmitting());
}

TEST_F(UnitEffectsTest, ABurstThrowsItsCountOfPiecesUnlessThePresetSavesThem) {
    WriteAsset("prefabs/probe_chip.yaml", "{name: Chip, components: {ParticleSystem: {}, DebrisPiece: {}}}");
    WriteAsset("prefabs/probe_puff.yaml", "{name: Puff}");
    const std::string burst = "components: {DebrisSpawner: {piecePrefab: probe_chip, effectPrefab: probe_puff, ";
    Spawn(burst + "minCount: 3, maxCount: 3}}");
    Spawn(burst + "minCount: 0, maxCount: 1}}");
    RunFrames();
    // A range of 3 to 3 gives three pieces and 0 to 1 gives none, so the upper count is left out
    // unless it equals the lower one.
    EXPECT_EQ(Count("Chip(Clone)"), 3);
    // The effect appears once for each burst, even for the one that threw no pieces.
    EXPECT_EQ(Count("Puff(Clone)"), 2);

    // The preset has to be in place before the next burst spawns. It holds back the pieces but not
    // the effect, so chips stay at 3 while puffs go from 2 to 3.
    Spawn("components: {QualityManager: {presets: [{id: 3, debrisOff: true}]}}");
    const Ref<GameObject> saved = Spawn(burst + "minCount: 3, maxCount: 3, lifetime: 0.5}}");
    RunFrames();
    EXPECT_EQ(Count("Chip(Clone)"), 3);
    EXPECT_EQ(Count("Puff(Clone)"), 3);
    RunSeconds(0.55f);
    EXPECT_FALSE(saved);
}

TEST_F(UnitEffectsTest, APieceSlidesAtTwiceItsHeadingSlowsDownAndOutlivesItsStopByItsTrail) {
    WriteAsset("prefabs/probe_chip.yaml",
               "{name: Chip, components: {ParticleSystem: {startLifetime: 0.5}, DebrisPiece: {}}}");
    const Ref<DebrisPiece> piece =
        Instantiate(Resources::Load<GameObject>("probe_chip"), Vector3::zero, Quaternion::Euler(0, 30, 0))
            ->GetComponent<DebrisPiece>();
    // The speed is set before the first frame runs. A piece that starts its frames without any
    // speed stops at once, as the one at the end of this test does.
    piece->speed = 1;
    piece->deceleration = 1;
    RunSeconds(1.1f);
    const Vector3 stop = piece->GetTransform().GetPosition();
    // Slowing from 1 at a rate of 1 covers 1 * 1 / (2 * 1) = 0.5 units.
    EXPECT_NEAR(stop.Magnitude(), 0.5f, 0.02f) << "from 1 to 0 in a second";
    // The angle is measured from z towards x, and a piece spawned at 30 degrees travels at 60.
    EXPECT_NEAR(std::atan2(stop.x, stop.z) * Mathf::Rad2Deg, 60, 0.1f);
    // The piece stopped at 1 s and its trail lasts 0.5 s. It must still exist at 1.4 s and be gone
    // at 1.7 s.
    RunSeconds(0.3f);
    EXPECT_THAT(piece->GetTransform().GetPosition(), IsNear(stop));
    EXPECT_TRUE(piece);
    RunSeconds(0.3f);
    EXPECT_FALSE(piece);

    const Ref<DebrisPiece> still =
        Instantiate(Resources::Load<GameObject>("probe_chip"), Vector3::zero, Quaternion::identity)
            ->GetComponent<DebrisPiece>();
    RunFrames(2);
    EXPECT_EQ(still->GetTransform().GetPosition(), Vector3::zero);
    // Without speed the piece counts as stopped within two frames and disables itself, yet it
    // still waits out its trail before it goes.
    EXPECT_FALSE(still->IsEnabled());
    RunSeconds(0.5f);
    EXPECT_FALSE(still);
}

TEST_F(UnitEffectsTest, TheTimedTriggerFiresOnceInTheWindowOfEachArming) {
    WriteAsset("animations/probe_idle.yaml",
               "{wrapMode: Loop, length: 1, tracks: [{property: localPosition.x, keys: [[0, 0], [1, 1]]}]}");
    WriteAsset("animators/probe_idle.yaml", R"(
states:
  Idle:
    clip: probe_idle
    behaviours: [{type: AnimatorTimedTrigger, boolName: armed, triggerName: wave, minTime: 0.5, maxTime: 0.6}]
)");
    Animator& animator = *Spawn("components: {Animator: {controller: probe_idle}}").GetComponent<Animator>();
    // More than one full loop, so the window from 0.5 to 0.6 has gone by once while unarmed.
    RunSeconds(1.2f);
    EXPECT_FALSE(animator.GetBool("wave")) << "not armed";

    animator.SetBool("armed", true);
    const auto loopTime = [&] {
        // The whole part of the normalized time counts finished loops, so only the fraction tells
        // the place within the loop.
        const float time = animator.GetCurrentState().normalizedTime;
        return time - std::floor(time);
    };
    while (loopTime() < 0.45f || loopTime() > 0.5f) RunFrames();
    EXPECT_FALSE(animator.GetBool("wave"));
    // The loop stands between 0.45 and 0.5 here, so 0.1 s more lands between 0.55 and 0.6, inside
    // the window.
    RunSeconds(0.1f);
    EXPECT_TRUE(animator.GetBool("wave"));
    // Firing clears the flag, which is what limits it to one trigger for each arming.
    EXPECT_FALSE(animator.GetBool("armed"));
    // No transition in this controller consumes the trigger, so it is cleared by hand. The next
    // second passes the window again and would set it anew if the arming had survived.
    animator.ResetTrigger("wave");
    RunSeconds(1);
    EXPECT_FALSE(animator.GetBool("wave")) << "once for each arming";
}

TEST_F(UnitEffectsTest, AFaintParticleWakesEachSystemOnceAfterTheDelay) {
    GameObject& smoke = Spawn(R"(
position: [2, 0, 0]
components: {DelayedParticleEmit: {systems: [./Near, ./Far], delay: 0.5}}
children:
  - {name: Near, components: {ParticleSystem: {playOnAwake: false}}}
  - {name: Far, position: [0, 0, 3], components: {ParticleSystem: {playOnAwake: false, simulationSpace: World}}}
)");
    const Ref<GameObject> never =
        Spawn("components: {DelayedParticleEmit: {systems: [.], delay: 0}, ParticleSystem: {playOnAwake: false}}");
    // Just short of the delay of 0.5 s. The next 0.1 s crosses it, and each system then holds
    // exactly one particle.
    RunSeconds(0.45f);
    const ParticleSystem& far = *smoke.GetTransform().Find("Far")->GetComponent<ParticleSystem>();
    EXPECT_EQ(far.GetParticleCount(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(smoke.GetTransform().Find("Near")->GetComponent<ParticleSystem>()->GetParticleCount(), 1);
    ASSERT_EQ(far.GetParticleCount(), 1);
    // Far simulates in world space, so its particle carries the parent's offset too: (2, 0, 0) +
    // (0, 0, 3).
    EXPECT_THAT(far.GetParticles()[0].position, IsNear(Vector3{2, 0, 3}));
    // An alpha of 5 out of 255 is about 0.02, so the particle is there but hardly visible.
    EXPECT_NEAR(far.GetParticles()[0].color.a, 5 / 255.0f, 1e-4f);
    RunSeconds(2);
    // A delay of 0 means that nothing is emitted at all, not that it is emitted at once.
    EXPECT_EQ(never->GetComponent<ParticleSystem>()->GetParticleCount(), 0);
}

}  // namespace
