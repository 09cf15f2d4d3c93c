#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "tween/tween_updater.h"

namespace {

/// The budget is 1 ms for 10,000.
void FrameOfRunningTweens(benchmark::State& state) {
    if (TweenUpdater::IsQuitting()) return state.SkipWithError("an earlier benchmark shut the scheduler down");
    List<Shared<Tween>> tweens;
    for (int i = 0; i < state.range(0); ++i) {
        tweens.push_back(TweenUpdater::To(
            GameObject::Create().GetTransform(), 1 + i % 7 * 0.1f,
            TweenConfig().Position({1, 2, 3}).SetEaseType(EaseType::CubicInOut).SetIterations(-1, LoopType::PingPong)));
    }
    for (auto _ : state) Engine::RunFrame();

    // Shutting the engine down would stop the scheduler for the rest of the process.
    for (const auto& tween : tweens) {
        TweenUpdater::RemoveTween(tween);
        Destroy(tween->GetTarget().As<Transform>()->GetGameObject());
    }
    Destroy(TweenUpdater::Instance()->GetGameObject());
    Engine::RunFrame();
}
BENCHMARK(FrameOfRunningTweens)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
