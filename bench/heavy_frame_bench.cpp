#include <algorithm>
#include <cstdlib>
#include <filesystem>

// Under callgrind only the timed frames are counted, not the stage's load nor the benchmark's own bookkeeping;
// elsewhere the markers do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <benchmark/benchmark.h>

#include "pilot/pilot.h"
#include "pilot/steps.h"
#include "platform/assets/resources.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/object_memory.h"
#include "platform/scripting.h"
#include "platform/services/install_services.h"
#include "platform/storage/profile.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_base.h"
#include "world/spawn_root.h"
#include "world/units/unit_base.h"

namespace {

/// What one heavy frame of the first stage holds; the benchmark's argument multiplies it.
constexpr int firingUnits = 200;
constexpr int enemyShots = 2000;
constexpr int pickups = 300;
constexpr int particles = 5000;
/// A hull fire keeps about this many particles alive.
constexpr int particlesPerFire = 18;
constexpr float shotSpeed = 2.5f;

/// Opens the first stage the way the journeys do, with the ship flying, and keeps it filled with a load of real
/// prefabs: turrets that fire at the ship, enemy shots, coins and hull fires.
class HeavyStage {
public:
    explicit HeavyStage(int scale) : scale(scale), profileFolder(OpenProfile()), pilot(1) {
        for (const char* line :
             {"set scrambled started 1", "set int showMap 0", "launch", "load stage1", "wait screen PowerUpShopScreen",
              "tap PowerUpShopScreen/View/Done", "wait seconds 2"}) {
            ParseStep(Words(line))(pilot);
        }
        PlayerShipBase::mainShip->SuspendDamage();
        turret = Resources::Load<UnitBase>("units/turret");
        shot = Resources::Load<ProjectileBase>("shots/enemy_bullet");
        coin = Resources::Load<GameObject>("pickups/coin");
        fire = Resources::Load<GameObject>("units/parts/fire");
        for (int i = 0; i < firingUnits * scale; ++i) PlaceTurret();
        for (int i = 0; i < particles * scale / particlesPerFire; ++i) PlaceFire();
        // The turrets settle into their rhythm of fire before anything is timed.
        for (int frame = 0; frame < 2 * Time::framesPerSecond; ++frame) {
            CountSurvivors();
            RunFrame();
        }
    }

    HeavyStage(const HeavyStage&) = delete;
    HeavyStage& operator=(const HeavyStage&) = delete;
    ~HeavyStage() {
        Engine::Shutdown();
        Profile::Close();
        std::filesystem::remove_all(profileFolder);
    }

    /// Forgets the shots and the coins that are gone. This is the benchmark's own bookkeeping, which the game has no
    /// need of, so it is left out of the timed frame.
    void CountSurvivors() {
        std::erase_if(shots, [](const Ref<ProjectileBase>& shot) { return !shot || !shot->IsActiveAndEnabled(); });
        std::erase_if(coins, [](const Ref<PickupBase>& coin) { return !coin || !coin->IsActiveAndEnabled(); });
    }

    /// Tops the shots and the coins up, as the stage's guns and wrecks would, and plays a frame.
    void RunFrame() {
        while (static_cast<int>(shots.size()) < enemyShots * scale) PlaceShot();
        while (static_cast<int>(coins.size()) < pickups * scale) PlaceCoin();
        Engine::RunFrame();
    }

    void Count(benchmark::State& state) const {
        int live = 0, systems = 0, units = 0;
        for (const Ref<ParticleSystem>& system : FindObjectsOfType<ParticleSystem>()) {
            live += system->GetParticleCount();
            ++systems;
        }
        for (const Ref<UnitBase>& unit : FindObjectsOfType<UnitBase>()) units += unit->IsDead() ? 0 : 1;
        state.counters["units"] = units;
        state.counters["shots"] = static_cast<double>(FindObjectsOfType<ProjectileBase>().size());
        state.counters["pickups"] = static_cast<double>(FindObjectsOfType<PickupBase>().size());
        state.counters["particles"] = live;
        state.counters["particle_systems"] = systems;
        state.counters["transforms"] = static_cast<double>(FindObjectsOfType<Transform>().size());
        state.counters["renderers"] = static_cast<double>(Renderer::GetAll().size());
        state.counters["object_mib"] = static_cast<double>(ObjectMemory::GetReservedBytes()) / (1 << 20);
    }

private:
    /// Each run has a new profile in a folder of its own, so that benchmarks run side by side do not take each other
    /// for another copy of the game, and so that no run finds the saved moments of the one before: each pilot's
    /// clock starts at the same instant, which a kept profile would take for a clock set back.
    static std::filesystem::path OpenProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for the benchmark's profile");
        if (const Profile::OpenResult opened = Profile::Open(pattern); !opened.error.empty()) {
            std::filesystem::remove_all(pattern);
            throw std::runtime_error(opened.error);
        }
        InstallLocalServices();
        Screen::SetDisplay(600, 800, 100);
        return pattern;
    }

    /// A point on the plane at `height` that the camera shows, away from the ship.
    Vector3 PickPointInView(float height) {
        const Vector3 ship = PlayerShipBase::mainShip->GetTransform().GetPosition();
        while (true) {
            const Vector3 point{ship.x + Random::Range(-6.0f, 6.0f), height, ship.z + Random::Range(2.0f, 14.0f)};
            if (GameCamera::Instance->IsInsideView(point, 0, false)) return point;
        }
    }

    void PlaceTurret() {
        const Ref<UnitBase> unit = SpawnRoot::InstantiateUnit(turret, PickPointInView(0), Quaternion::identity);
        // Carried along with the scrolling, so that it stays in view and keeps firing.
        unit->GetTransform().SetParent(GameCamera::Instance->GetRigTransform(), Keep::WorldPose);
    }

    void PlaceFire() {
        const Ref<GameObject> copy = SpawnRoot::InstantiateObject(fire, PickPointInView(0), Quaternion::identity);
        copy->GetTransform().SetParent(GameCamera::Instance->GetRigTransform(), Keep::WorldPose);
        copy->SetActive(true);
    }

    void PlaceShot() {
        const Vector3 heading{Random::Range(-0.5f, 0.5f), 0, -1};
        const Vector3 start = GameCamera::ProjectToPlayPlane(PickPointInView(0));
        shots.push_back(ProjectileBase::Spawn(shot, start, heading.Normalized() * shotSpeed, 1, {}));
    }

    void PlaceCoin() {
        const Ref<GameObject> object = SpawnRoot::InstantiateObject(coin, PickPointInView(0), Quaternion::identity);
        const Ref<PickupBase> pickup = object->GetComponent<PickupBase>();
        pickup->Enable();
        coins.push_back(pickup);
    }

    int scale;
    std::filesystem::path profileFolder;
    Pilot pilot;
    Ref<UnitBase> turret;
    Ref<ProjectileBase> shot;
    Ref<GameObject> coin;
    Ref<GameObject> fire;
    List<Ref<ProjectileBase>> shots;
    List<Ref<PickupBase>> coins;
};

/// Simulates a frame with nothing drawn. The argument multiplies the load.
void HeavyFrame(benchmark::State& state) {
    HeavyStage stage(static_cast<int>(state.range(0)));
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        state.PauseTiming();
        CALLGRIND_TOGGLE_COLLECT;
        stage.CountSurvivors();
        CALLGRIND_TOGGLE_COLLECT;
        state.ResumeTiming();
        stage.RunFrame();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    stage.Count(state);
}
/// HEAVY_FRAMES sets how many frames are timed, for slow runs such as callgrind's.
int TimedFrames() {
    const char* frames = std::getenv("HEAVY_FRAMES");
    return frames ? std::max(1, std::atoi(frames)) : 300;
}
BENCHMARK(HeavyFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(TimedFrames())->Unit(benchmark::kMillisecond);

}  // namespace
