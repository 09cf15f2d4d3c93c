/*
 * Times the scene engine under many scripts: whole frames in which every script moves its object,
 * and the making and destroying of copies of a prefab that carries three scripts. Both run real
 * engine frames, so the figures include the frame's own work.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/scripting.h"

namespace {

class Drifter : public Script {
public:
    void Describe(Schema& schema) override {
        schema.Field("velocity", velocity);
        schema.Field("target", target);
        schema.Field("label", label);
    }

protected:
    void Update() override { GetTransform().Translate(velocity * Time::GetDeltaTime()); }

private:
    Vector3 velocity{0, 0, 1};
    Ref<Transform> target;
    std::string label = "drifter";
};

void FrameOfMovingScripts(benchmark::State& state) {
    Ref<Transform> first;
    for (int i = 0; i < state.range(0); ++i) {
        Transform& moving = GameObject::Create().AddComponent<Drifter>().GetTransform();
        if (!first) first = moving;
    }
    for (auto _ : state) Engine::RunFrame();
    // A frame loop that sent no Update would look fast.
    if (first->GetPosition().z <= 0) state.SkipWithError("the scripts did not move");
    Engine::Shutdown();
}
BENCHMARK(FrameOfMovingScripts)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroy(benchmark::State& state) {
    const Ref<GameObject> prefab = World::CreateAsleep("Prefab", nullptr);
    for (int i = 0; i < 3; ++i) prefab->AddComponent<Drifter>();

    constexpr int perFrame = 100;
    // Each pass counts as 100 iterations, so the time reported is for one copy made and destroyed,
    // with a hundredth of a frame in it.
    while (state.KeepRunningBatch(perFrame)) {
        for (int i = 0; i < perFrame; ++i) Destroy(Instantiate(prefab));
        Engine::RunFrame();
    }
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
