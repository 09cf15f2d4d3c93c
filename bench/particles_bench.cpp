/*
 * Times two parts of a particle frame over fifty running systems: simulating them and reading
 * their bounds, and turning their particles into quads. The fixture builds the systems and lets
 * them fill up before each run, and the teardown destroys them again, so no run inherits particles
 * from another.
 */
#include <benchmark/benchmark.h>

#include "platform/particles/particle_system.h"
#include "platform/scripting.h"

namespace {

/// Fifty fountains that keep 5,000 particles alive between them.
class Fountains : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State&) override {
        for (int i = 0; i < 50; ++i) {
            ParticleSystem& system = GameObject::Create().AddComponent<ParticleSystem>();
            system.simulationSpace = SimulationSpace::World;
            system.emissionRate = 100;
            system.shape.type = EmitterShape::Type::Sphere;
            system.startLifetime = {0.5f, 1.5f};
            system.startSpeed = {1, 3};
            system.spin = {-90, 90};
            system.gravity = Vector3::down;
            system.drag = 1;
            system.look.sizeOverLife = AnimationCurve::EaseInOut(0, 1, 1, 2);
            system.look.colorOverLife.keys = {{0, Color::white}, {0.3f, Color::yellow}, {1, Color::clear}};
            systems.push_back(&system);
        }
        // Two seconds of frames outlast the longest lifetime of 1.5, so births and deaths balance
        // before timing: 100 a second, living 1 second on average, make about 100 in each system.
        for (int frame = 0; frame < 2 * Time::framesPerSecond; ++frame) ParticleSystem::UpdateAll();
    }

    void TearDown(benchmark::State&) override {
        // The exchange empties the list first, so the next SetUp starts without pointers to
        // destroyed systems.
        for (ParticleSystem* system : std::exchange(systems, {})) DestroyImmediate(system->GetGameObject());
        World::EndFrame();
    }

    List<ParticleSystem*> systems;
};

BENCHMARK_DEFINE_F(Fountains, Simulate)(benchmark::State& state) {
    for (auto _ : state) {
        ParticleSystem::UpdateAll();
        for (const ParticleSystem* system : systems) benchmark::DoNotOptimize(system->GetBounds());
    }
}
BENCHMARK_REGISTER_F(Fountains, Simulate)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Fountains, BuildQuads)(benchmark::State& state) {
    Geometry geometry;
    for (auto _ : state) {
        for (const ParticleSystem* system : systems) {
            geometry.Clear();
            system->look.Build(system->GetParticles(), {}, 1, Quaternion::identity, geometry);
        }
    }
}
BENCHMARK_REGISTER_F(Fountains, BuildQuads)->Unit(benchmark::kMicrosecond);

}  // namespace
