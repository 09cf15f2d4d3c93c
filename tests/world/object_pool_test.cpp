/*
 * Checks the ways ObjectPool shows an effect, the requests it ignores, and how it switches off
 * objects with particles. The prefabs are written before the pool that names them is spawned.
 * Effects are told apart by their x position alone.
 */
#include "world/object_pool.h"

#include "platform/assets/resources.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

class ObjectPoolTest : public GameTest {
protected:
    ObjectPoolTest() {
        WriteAsset("prefabs/puff.yaml", "components: {ParticleSystem: {loop: false, burst: 1}}");
        // A prefab that loads properly but is not in the lists of the pool, for the test of
        // unknown effects.
        WriteAsset("prefabs/unlisted.yaml", "prefab: puff");
        Spawn(R"(
components:
  ObjectPool: {poolSize: 2, entries: [{prefab: puff}], fixedEffects: [./Fixed], collectEffectPrefabs: [puff]}
children: [{name: Fixed, prefab: puff, active: false}]
)");
    }

    /// The x of every effect that shows.
    static List<float> GetShowing() {
        List<float> places;
        for (const auto& effect : FindObjectsOfType<ParticleSystem>())
            places.push_back(effect->GetTransform().GetPosition().x);
        return places;
    }

    // The offsets mark the kind: an x of 3 gives 3, 13 and 23.
    static void ShowEachKind(float x) {
        ObjectPool::SpawnAt(0, {x, 0, 0});
        ObjectPool::PlaceInstance(0, {x + 10, 0, 0}, {});
        ObjectPool::SpawnCollectEffect(Resources::Load<GameObject>("puff"), {x + 20, 0, 0});
    }
};

TEST_F(ObjectPoolTest, CopiesTakeTurnsAndSingleEffectsMove) {
    for (const float x : {1, 2, 3}) ShowEachKind(x);
    // With two copies, the third spawn reuses the one at 1 and leaves 3 and 2. The other two kinds
    // have a single instance each, which has moved on to 13 and 23.
    EXPECT_THAT(GetShowing(), testing::UnorderedElementsAre(3, 2, 13, 23));
}

TEST_F(ObjectPoolTest, UnknownEffectsAndADisabledPoolShowNothing) {
    // There is one entry and one fixed effect, so index 1 is just past the end of both lists.
    // These calls come before the pool is disabled, as otherwise they would prove nothing.
    ObjectPool::SpawnAt(1, {});
    ObjectPool::SpawnAt(-1, {});
    ObjectPool::PlaceInstance(1, {}, {});
    ObjectPool::SpawnCollectEffect(Resources::Load<GameObject>("unlisted"), {});
    ObjectPool::GetInstance().DisableEffects();
    ShowEachKind(1);
    EXPECT_THAT(GetShowing(), testing::IsEmpty());
}

TEST_F(ObjectPoolTest, AnObjectWithParticlesIsStoppedRatherThanSwitchedOff) {
    GameObject& plain = GameObject::Create();
    ParticleSystem& smoke = Spawn<ParticleSystem>("components: {ParticleSystem: {emissionRate: 10}}");
    ObjectPool::SetActiveWithParticles(plain, false);
    // The object itself stays active and only its emission ends, while the plain object is
    // deactivated.
    ObjectPool::SetActiveWithParticles(smoke.GetGameObject(), false);
    EXPECT_FALSE(plain.IsActiveSelf());
    EXPECT_TRUE(smoke.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(smoke.IsEmitting());
}

}  // namespace
