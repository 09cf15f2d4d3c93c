/*
 * Checks where SpawnRoot puts the copies it makes, and how often a PathUnitActivator answers the
 * event of a unit. Neither test needs a running level.
 */
#include "world/spawn_root.h"

#include "support/game_test.h"
#include "world/units/path_unit.h"

namespace {

using SpawnRootTest = GameTest;

TEST_F(SpawnRootTest, CopiesKeepTheirPlaceWithOrWithoutARoot) {
    GameObject& model = GameObject::Create();
    const auto spawn = [&] { return Ref(SpawnRoot::InstantiateObject(model, {1, 0, 2}, {})->GetTransform()); };
    EXPECT_FALSE(spawn()->GetParent());

    GameObject& root = Spawn("{position: [5, 0, 0], components: {SpawnRoot: {}}}");
    const Ref<Transform> copy = spawn();
    EXPECT_TRUE(copy->IsChildOf(root.GetTransform()));
    // The root sits at x = 5, but the position given is a world position: a local one would have
    // put the copy at 6.
    EXPECT_THAT(copy->GetPosition(), IsNear(Vector3{1, 0, 2}));
}

TEST_F(SpawnRootTest, AnActivatorFiresOnceForAMarkedUnit) {
    GameObject& target = Spawn("{components: {PathUnitActivator: {target: ./A}}, children: [{name: A}]}")
                             .GetTransform()
                             .GetChild(0)
                             .GetGameObject();
    GameObject& holder = GameObject::Create();
    // The unit is added to an inactive object, as it only serves as the argument of the event.
    holder.SetActive(false);
    auto& unit = holder.AddComponent<PathUnit>();
    // The order matters: an unmarked unit must not use the activator up, the first marked one
    // fires it, and the next finds it spent.
    for (const auto& [isMarked, fires] : {std::pair{false, false}, {true, true}, {true, false}}) {
        target.SetActive(false);
        unit.triggersActivators = isMarked;
        PathUnit::OnPathUnitEvent1.Raise(unit);
        EXPECT_EQ(target.IsActiveSelf(), fires);
    }
}

}  // namespace
