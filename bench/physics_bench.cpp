#include <benchmark/benchmark.h>

#include "platform/physics/physics.h"
#include "platform/scripting.h"

namespace {

/// One fixed step with the view full of 200 units, 2,000 shots and 300 pickups times the argument, all just moved.
void TriggerStep(benchmark::State& state) {
    RandomStream random;
    List<GameObject*> objects;
    const auto scatter = [&](const char* layer, int count, float radius) {
        for (int i = 0; i < count; ++i) {
            GameObject& object = *objects.emplace_back(&GameObject::Create());
            object.SetLayer(LayerMask::NameToLayer(layer));
            object.GetTransform().SetPosition(Vector3{random.Range(-7.5f, 7.5f), 0, random.Range(-6, 6)});
            object.AddComponent<Rigidbody>();
            object.AddComponent<SphereCollider>().radius = radius;
        }
    };
    const int load = static_cast<int>(state.range(0));
    // Sizes shrink with the load, so that the share of shots that hit something stays the same.
    const float scale = 1 / std::sqrt(static_cast<float>(load));
    scatter("Player", 1, 0.32f);
    scatter("Enemies", 200 * load, 0.2f * scale);
    scatter("PlayerShots", 2000 * load, 0.05f * scale);
    scatter("Pickups", 300 * load, 0.2f * scale);

    for (auto _ : state) {
        for (GameObject* object : objects) object->GetTransform().Translate({0, 0, 1e-3f}, Space::World);
        Physics::Step();
    }
    for (GameObject* object : objects) DestroyImmediate(object);
    World::EndFrame();
}
BENCHMARK(TriggerStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
