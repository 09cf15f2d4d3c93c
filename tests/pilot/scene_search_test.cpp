#include "pilot/scene_search.h"

#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace {

class SceneSearchTest : public GameTest {};

template <class T>
List<Component*> Pointers(const List<Ref<T>>& found) {
    List<Component*> pointers;
    for (const Ref<T>& each : found) pointers.push_back(each.Get());
    return pointers;
}

/// The pilot's one walk must find just what the engine's search finds: the same components in the same order, of
/// derived classes too, and none on inactive objects, but disabled ones on active objects.
TEST_F(SceneSearchTest, FindsWhatTheEnginesSearchFindsInOneWalk) {
    Spawn(R"(
name: Top
components: {MeshRenderer: {mesh: quad}, BoxCollider: {enabled: false}}
children:
  - {name: Off, active: false, components: {MeshRenderer: {mesh: quad}, SphereCollider: }}
  - {name: Middle, children: [{name: Low, components: {SphereCollider: , SpriteRenderer: }}]}
  - {name: Last, components: {BoxCollider: }})");
    Spawn("{name: Asleep, active: false, components: {BoxCollider: }}");
    Spawn("{name: Second, components: {SpriteRenderer: , MeshRenderer: {mesh: quad}}}");
    // Twice, since the second walk tells the classes by what the first learnt.
    for (int walk = 0; walk < 2; ++walk) {
        const auto [renderers, colliders, transforms, components] =
            FindEach<Renderer, Collider, Transform, Component>();
        EXPECT_EQ(Pointers(renderers), Pointers(FindObjectsOfType<Renderer>()));
        EXPECT_EQ(Pointers(colliders), Pointers(FindObjectsOfType<Collider>()));
        EXPECT_EQ(Pointers(transforms), Pointers(FindObjectsOfType<Transform>()));
        EXPECT_EQ(Pointers(components), Pointers(FindObjectsOfType<Component>()));
        EXPECT_EQ(renderers.Count(), 4);
        EXPECT_EQ(colliders.Count(), 3);
        EXPECT_EQ(Pointers(FindEvery<Collider>()), Pointers(colliders));
    }
}

}  // namespace
