#include "pilot/damage_ledger.h"

#include <iostream>
#include <optional>
#include <tuple>

#include "effects/damage/damage_trigger.h"
#include "effects/destruction/arcing_bomb.h"
#include "effects/particles/particle_emission_switch.h"
#include "levels/level_manager.h"
#include "pilot/scene_search.h"
#include "platform/core/text.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "world/game_camera.h"
#include "world/guns/gun_base.h"
#include "world/hazards/hazard_zone.h"
#include "world/units/unit_base.h"

namespace {

/// Farther than this from every gun, a shot was not seen as it left one.
constexpr float muzzleReach = 1.5f;
/// What comes this near the ship in a frame may strike it in the next: a bullet of a stream, a shell about to burst,
/// or a unit that rams it.
constexpr float streamReach = 1;
constexpr float shellReach = 2.5f;
constexpr float contactReach = 0.6f;
const std::string unknownGun = "an unseen gun";
const std::string elsewhere = "something else";

std::uint64_t KeyOf(const ProjectileBase& shot) {
    const ObjectId id = shot.GetId();
    return std::uint64_t{id.slot} << 32 | id.generation;
}

/// A boss's parts are units of their own, and the boss is what the player fights; the part tells which of its guns.
DamageLedger::Shooter NameTheHolder(const Component& gun) {
    DamageLedger::Shooter shooter;
    for (Ref<Transform> at = gun.GetTransform().GetParent(); at; at = at->GetParent()) {
        if (!at->GetGameObject().GetComponent<UnitBase>()) continue;
        if (shooter.part.empty()) shooter.part = at->GetGameObject().GetName();
        shooter.unit = at->GetGameObject().GetName();
    }
    if (shooter.unit.empty()) shooter.unit = shooter.part = gun.GetGameObject().GetName();
    return shooter;
}

/// Where each active gun stands on the play plane, found once for all the shots that are new in a frame.
struct GunPlace {
    const GunBase* gun;
    Vector3 seen;
};

List<GunPlace> FindGuns() {
    List<GunPlace> guns;
    for (const Ref<GunBase>& gun : FindEvery<GunBase>()) {
        if (gun->IsActiveAndEnabled())
            guns.push_back({gun.Get(), GameCamera::ProjectToPlayPlane(gun->GetTransform().GetPosition())});
    }
    return guns;
}

DamageLedger::Shooter NameTheShooter(const ProjectileBase& shot, const List<GunPlace>& guns) {
    const Vector3 seen = GameCamera::ProjectToPlayPlane(shot.GetPosition());
    const GunBase* nearest = nullptr;
    float nearestDistance = muzzleReach;
    for (const GunPlace& place : guns) {
        const float distance = Vector3::Distance(place.seen, seen);
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = place.gun;
    }
    return nearest ? NameTheHolder(*nearest) : DamageLedger::Shooter{unknownGun, unknownGun};
}

/// A zone that drains the ship is enabled only while the ship is in it; a slick is tested by its reach.
std::string NameTheHazard(const PlayerShipBase& ship) {
    for (const Ref<HazardZone>& zone : FindEvery<HazardZone>()) {
        if (zone->IsActiveAndEnabled()) return zone->GetGameObject().GetName();
    }
    for (const Ref<DamageTrigger>& zone : FindEvery<DamageTrigger>()) {
        const Ref<Collider> reach = zone->GetComponent<Collider>();
        if (!zone->IsActiveAndEnabled() || !reach || !reach->IsActiveAndEnabled()) continue;
        Bounds bounds = reach->GetBounds();
        bounds.extents += Vector3::one * ship.GetHitRadius();
        if (bounds.Contains(ship.GetPosition().WithY(bounds.center.y))) return zone->GetGameObject().GetName();
    }
    return elsewhere;
}

bool IsStreamNear(const ParticleEmissionSwitch& stream, Vector3 ship) {
    const Ref<ParticleSystem> system = stream.GetComponent<ParticleSystem>();
    if (!system) return false;
    const bool isLocal = system->simulationSpace == SimulationSpace::Local;
    return std::ranges::any_of(system->GetParticles(), [&](const Particle& particle) {
        const Vector3 at = isLocal ? stream.GetTransform().TransformPoint(particle.position) : particle.position;
        return Vector3::Distance(at, ship) < streamReach;
    });
}

/// Particle bullets, shells and rams hurt the ship without a shot of their own.
std::string NameWhatIsClose(const PlayerShipBase& ship, const List<Ref<ParticleEmissionSwitch>>& streams,
                            const List<Ref<ArcingBomb>>& shells) {
    const Vector3 position = ship.GetTransform().GetPosition();
    for (const Ref<ParticleEmissionSwitch>& stream : streams) {
        if (stream->IsActiveAndEnabled() && IsStreamNear(*stream, position))
            return "a stream of " + NameTheHolder(*stream).unit;
    }
    for (const Ref<ArcingBomb>& shell : shells) {
        const Vector3 across = shell->GetTransform().GetPosition() - position;
        if (Vector3{across.x, 0, across.z}.Magnitude() < shellReach) return "a shell";
    }
    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        if (!unit || unit->IsDead() || !unit->GetGameObject().IsActiveInHierarchy()) continue;
        for (const Ref<Collider>& body : unit->GetGameObject().GetComponents<Collider>()) {
            if (!body->IsEnabled()) continue;
            Bounds reach = body->GetBounds();
            reach.extents += Vector3::one * contactReach;
            if (reach.Contains(position.WithY(reach.center.y))) return "ramming " + unit->GetGameObject().GetName();
        }
    }
    return "";
}

}  // namespace

DamageLedger& DamageLedger::Get() {
    static DamageLedger ledger;
    if (!ledger.isListening) {
        ledger.isListening = true;
        LevelManager::OnLevelStarted.Add(&ledger, &DamageLedger::Begin);
        // Told after the frame's tally, since the hit that ends a run ends it within the frame.
        LevelManager::OnResultsSaved.Add(&ledger, [] { ledger.outcome = "won"; });
        LevelManager::OnLevelCompleted.Add(&ledger, [] { ledger.outcome = "lost"; });
    }
    return ledger;
}

void DamageLedger::Begin() {
    shooters.clear();
    lost.clear();
    shots.clear();
    worst = {};
    lastHealth = firstHealth = -1;
}

void DamageLedger::Tally() {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (ship && lastHealth >= 0 && ship->GetHealth() < lastHealth) {
        const float loss = lastHealth - ship->GetHealth();
        float struck = 0;
        for (const auto& [source, damage] : frameHits) struck += damage;
        if (struck <= 0) {
            const std::string hazard = NameTheHazard(*ship);
            lost[hazard == elsewhere && !nearby.empty() ? nearby : hazard] += loss;
        } else {
            for (const auto& [source, damage] : frameHits) lost[source] += loss * damage / struck;
        }
        if (frameHitCount > worst.hits) {
            List<std::string> sources;
            for (const auto& [source, damage] : frameHits) sources.push_back(source);
            worst = {frameHitCount, loss, ship->GetPosition().z, Text::Join(sources, ", ")};
        }
    }
    lastHealth = ship ? ship->GetHealth() : -1;
    // What both looks below need, found in one walk. Without a level's camera, nothing is in play.
    std::tuple<List<Ref<ProjectileBase>>, List<Ref<ParticleEmissionSwitch>>, List<Ref<ArcingBomb>>> seen;
    if (GameCamera::Instance) seen = FindEach<ProjectileBase, ParticleEmissionSwitch, ArcingBomb>();
    const auto& [seenShots, streams, shells] = seen;
    nearby = ship && GameCamera::Instance ? NameWhatIsClose(*ship, streams, shells) : "";
    if (firstHealth < 0) firstHealth = lastHealth;
    frameHits.clear();
    frameHitCount = 0;
    NoteNewShots(seenShots);
    if (!outcome.empty() && reports) Report(std::cout << "damage: the level is " << outcome << "\n");
    outcome.clear();
}

void DamageLedger::NoteNewShots(const List<Ref<ProjectileBase>>& seenShots) {
    // Shots are placed by the camera that a level has; a scene without one has nobody to hurt.
    if (!GameCamera::Instance || !GameCamera::CameraTransform) return;
    std::optional<List<GunPlace>> guns;
    for (const Ref<ProjectileBase>& shot : seenShots) {
        if (shot->isPlayerShot) continue;
        const std::uint64_t key = KeyOf(*shot);
        if (shooters.contains(key)) continue;
        if (!guns) guns = FindGuns();
        const Shooter& shooter = shooters[key] = NameTheShooter(*shot, *guns);
        ++shots[shooter.Describe()].first;
        // A pooled shot is the same object in its next life, so it keeps one handler.
        shot->OnDespawned.RemoveAll(this);
        shot->OnDespawned.Add(
            this, [this, key](ProjectileBase& ended, bool hit) { OnDespawned(key, hit, ended.GetDamage()); });
    }
}

void DamageLedger::OnDespawned(std::uint64_t key, bool hit, float damage) {
    const auto shooter = shooters.find(key);
    if (shooter == shooters.end()) return;
    if (hit) {
        frameHits[shooter->second.unit] += damage;
        ++frameHitCount;
        ++shots[shooter->second.Describe()].second;
    }
    shooters.erase(shooter);
}

float DamageLedger::Lost(const std::string& source) const {
    if (!source.empty()) return lost.contains(source) ? lost.at(source) : 0;
    float total = 0;
    for (const auto& [name, amount] : lost) total += amount;
    return total;
}

void DamageLedger::Report(std::ostream& out) const {
    out << Text::Format("damage: {:.2f} in all, of a health of {:.2f} at the start\n", Lost(), firstHealth);
    for (const auto& [source, amount] : lost) out << Text::Format("damage: {:.2f} from {}\n", amount, source);
    for (const auto& [source, count] : shots) {
        out << Text::Format("damage: {} of {} shots from {} struck\n", count.second, count.first, source);
    }
    if (worst.hits > 0) {
        out << Text::Format("damage: {} shots at once at z {:.1f}, {:.2f} of health, from {}\n", worst.hits,
                            worst.distance, worst.lost, worst.sources);
    }
}
