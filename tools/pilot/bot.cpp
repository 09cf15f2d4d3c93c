#include "pilot/bot.h"

#include "effects/collectibles/radius_zone.h"
#include "effects/damage/damage_trigger.h"
#include "effects/particles/particle_emission_switch.h"
#include "foundation/input_layer.h"
#include "levels/level_manager.h"
#include "pilot/scene_search.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_feed.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "world/collectibles/reminder_marker.h"
#include "world/game_camera.h"
#include "world/guns/gun_base.h"
#include "world/hazards/hazard_zone.h"
#include "world/pickups/pickup_base.h"
#include "world/units/unit_base.h"

namespace {

/// About a player's reaction time.
constexpr int framesBetweenLooks = 6;
constexpr float foresightSeconds = 0.9f;
/// Short enough that a shot cannot pass the ship unseen between two steps.
constexpr float stepSeconds = 0.05f;
constexpr int steps = static_cast<int>(foresightSeconds / stepSeconds + 0.5f);
/// The weights of danger were tuned on looks this far apart.
constexpr float weighedSeconds = 0.1f;
constexpr float shotClearance = 0.6f;
constexpr float bodyClearance = 1.1f;
/// Radians a second; a faster turn is a pooled shot that was fired anew.
constexpr float fastestTurn = 8;
/// Kept clear of a harmful volume's edge, which hurts as much as its middle.
constexpr float volumeMargin = 0.5f;
/// A volume comes down the screen only as fast as it scrolls, so the bot looks further ahead for it, and steers round
/// it before it is too near to pass on the roomier side.
constexpr float volumeForesightSeconds = 3;
constexpr int volumeSteps = static_cast<int>(volumeForesightSeconds / stepSeconds + 0.5f);
/// The fastest that a stream's bullets fly, times the look ahead.
constexpr float streamReach = 4 * foresightSeconds;
/// A gun below the play plane starts its shots where the ship sees it, so a ship right over it is struck before it can
/// dodge; the bot keeps this far from such a gun, across the play plane.
constexpr float groundGunReach = 1.2f;
constexpr float groundLevel = -1;
/// How far ahead of a cargo's marker the ship goes, since the cargo trails it.
constexpr float towLead = 1.3f;

// The part of the screen that the bot uses, clear of the HUD's buttons, and the grid that it tries there.
constexpr Rect field{0.06f, 0.16f, 0.88f, 0.6f};
constexpr int columns = 23;
constexpr int rows = 11;

/// Positions over the time looked ahead, one a step; on the play plane and relative to the scrolling.
using Track = std::array<Vector3, steps + 1>;

/// A box on the play plane. A threat whose box, grown by how near it may come, lies apart from the box of the ship's
/// whole path cannot come near it at any step, and so adds nothing to the danger: most threats, for most spots.
struct Area {
    static constexpr float leastMargin = 1e-3f;
    /// Some hundred times a float's relative step.
    static constexpr float marginPerUnit = 1e-5f;

    float left = Mathf::Infinity;
    float right = -Mathf::Infinity;
    float back = Mathf::Infinity;
    float front = -Mathf::Infinity;

    void Include(Vector3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        back = std::min(back, point.z);
        front = std::max(front, point.z);
    }
    Area Grown(float across, float along) const { return {left - across, right + across, back - along, front + along}; }
    /// Apart by more than what rounding could close. A stage runs a thousand units and more along, where a float's
    /// step is a ten-thousandth, and the danger's sums round a few such steps: the margin grows with the coordinates.
    bool IsApartFrom(const Area& other) const {
        const float largest =
            std::max({std::abs(left), std::abs(right), std::abs(back), std::abs(front), std::abs(other.left),
                      std::abs(other.right), std::abs(other.back), std::abs(other.front)});
        const float margin = leastMargin + largest * marginPerUnit;
        return left > other.right + margin || other.left > right + margin || back > other.front + margin ||
               other.back > front + margin;
    }
};

template <class Points>
Area AreaOf(const Points& points) {
    Area area;
    for (const Vector3 point : points) area.Include(point);
    return area;
}

struct Threat {
    Track track;
    float clearance = 0;
    /// Half the size of the box that a body fills on the play plane; none for shots.
    Vector3 halfSize;
    /// Where it may come near the ship, worked out once the surroundings are all seen.
    Area reach;

    /// The nearest it comes to a ship that moves straight from one point to the other during the step.
    float ClosestApproach(int step, Vector3 from, Vector3 to) const {
        const Vector3 start = from - track[step - 1];
        const Vector3 change = to - track[step] - start;
        const float length = change.SqrMagnitude();
        const float share = length > 0 ? Mathf::Clamp01(-Vector3::Dot(start, change) / length) : 0;
        const Vector3 gap = start + change * share;
        return Vector3{std::max(std::abs(gap.x) - halfSize.x, 0.0f), 0, std::max(std::abs(gap.z) - halfSize.z, 0.0f)}
            .Magnitude();
    }
};

struct Target {
    Vector3 position;
    Vector3 velocity;
};

/// A harmful volume, which hurts the ship anywhere within its radius.
struct Volume {
    Vector3 position;
    Vector3 velocity;
    float radius = 0;
    Area reach;
};

struct Surroundings {
    Vector3 ship;
    /// The ship's own, in the same frame as the rest.
    Vector3 shipVelocity;
    float shipSpeed = 0;
    float shipSmoothTime = 0;
    List<Threat> threats;
    List<Target> targets;
    List<Vector3> pickups;
    List<Volume> volumes;
    /// Where the ship brings a cargo that it tows to its marker.
    std::optional<Vector3> delivery;
};

/// Where something goes that keeps its speed and turns at a steady rate about the vertical.
Track Extrapolate(Vector3 position, Vector3 velocity, float turnRate) {
    Track track;
    track[0] = position;
    for (int step = 1; step <= steps; ++step) {
        const float degrees = turnRate * stepSeconds * (static_cast<float>(step) - 0.5f) * Mathf::Rad2Deg;
        position += Quaternion::AngleAxis(degrees, Vector3::up) * velocity * stepSeconds;
        track[step] = position;
    }
    return track;
}

/// The angle from one direction to the other on the play plane, positive clockwise seen from above.
float TurnBetween(Vector3 from, Vector3 to) {
    return std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z);
}

/// The box that a unit's own colliders fill, where the ship would touch them.
Bounds MeasureBody(const UnitBase& unit, Vector3 centre) {
    std::optional<Bounds> body;
    for (const Ref<Collider>& collider : unit.GetGameObject().GetComponents<Collider>()) {
        if (!collider->IsEnabled()) continue;
        body ? body->Encapsulate(collider->GetBounds()) : void(body = collider->GetBounds());
    }
    return body.value_or(Bounds{centre, Vector3::zero});
}

/// Where the ship goes while it follows a finger that rests on the spot.
Track PlanFlight(const Surroundings& seen, Vector3 spot) {
    Track path;
    Vector3 position = seen.ship;
    Vector3 velocity = seen.shipVelocity;
    path[0] = position;
    for (int step = 1; step <= steps; ++step) {
        position = Vector3::SmoothDamp(position, spot, velocity, seen.shipSmoothTime, seen.shipSpeed, stepSeconds);
        path[step] = position;
    }
    return path;
}

/// How close the threats come while the ship flies to the spot and stays there.
float Danger(const Surroundings& seen, Vector3 spot) {
    const Track path = PlanFlight(seen, spot);
    const Area pathArea = AreaOf(path);
    float danger = 0;
    for (const Threat& threat : seen.threats) {
        if (threat.reach.IsApartFrom(pathArea)) continue;
        for (int step = 1; step <= steps; ++step) {
            const float distance = threat.ClosestApproach(step, path[step - 1], path[step]);
            const float time = static_cast<float>(step) * stepSeconds;
            danger += std::max(0.0f, 1 - distance / threat.clearance) / (1 + time) * (stepSeconds / weighedSeconds);
        }
    }
    for (const Volume& volume : seen.volumes) {
        if (volume.reach.IsApartFrom(pathArea)) continue;
        // Once there, the ship stays at the spot.
        for (int step = 1; step <= volumeSteps; ++step) {
            const float time = static_cast<float>(step) * stepSeconds;
            const Vector3 ship = path[std::min(step, steps)];
            const float depth = volume.radius - Vector3::Distance(ship, volume.position + volume.velocity * time);
            if (depth > 0) danger += (1 + depth) / (1 + time) * (stepSeconds / weighedSeconds);
        }
    }
    return danger;
}

/// The best of a clear shot, a pickup within reach and the way to a cargo's marker.
float Promise(const Surroundings& seen, Vector3 spot) {
    const Quaternion toRig = GameCamera::Instance->GetBaseRotation();
    float best = 0;
    for (const Target& target : seen.targets) {
        const Vector3 ahead = toRig * (target.position + target.velocity * 0.4f - spot);
        if (ahead.z > 1) best = std::max(best, 1 / (1 + 2 * std::abs(ahead.x) + 0.08f * std::abs(ahead.z - 3)));
    }
    for (const Vector3 pickup : seen.pickups)
        best = std::max(best, 0.9f / (1 + 1.5f * Vector3::Distance(pickup, spot)));
    if (seen.delivery) best = std::max(best, 1.4f / (1 + Vector3::Distance(*seen.delivery, spot)));
    return best;
}

Vector3 ChooseSpot(const Surroundings& seen, const Camera& camera, Bot::Style style) {
    const float fear = style == Bot::Style::Careful ? 6 : -6;
    const float greed = style == Bot::Style::Careful ? 1 : -1;
    Vector3 bestSpot = seen.ship;
    float bestScore = -Mathf::Infinity;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const float across = static_cast<float>(cell % columns) / (columns - 1);
        const float up = static_cast<float>(cell / columns) / (rows - 1);
        const Vector3 spot = GameCamera::ProjectToPlayPlane(
            camera.ViewportToWorldPoint({field.x + across * field.width, field.y + up * field.height, 1}));
        const float effort = 0.04f * Vector3::Distance(seen.ship, spot) + 0.1f * up + 0.05f * std::abs(across - 0.5f);
        const float score = greed * Promise(seen, spot) - fear * Danger(seen, spot) - effort;
        if (score <= bestScore) continue;
        bestScore = score;
        bestSpot = spot;
    }
    return bestSpot;
}

template <class T>
std::uint64_t KeyOf(const Ref<T>& object) {
    const ObjectId id = object.GetId();
    return std::uint64_t{id.slot} << 32 | id.generation;
}

/// A volume that stays where it is in the world, and so comes down the screen with the scrolling.
void AddStillVolume(Surroundings& seen, const Component& zone) {
    const Ref<Collider> reach = zone.GetComponent<Collider>();
    if (!reach || !reach->IsActiveAndEnabled()) return;
    const Bounds bounds = reach->GetBounds();
    const float radius = std::max(bounds.extents.x, bounds.extents.z) + volumeMargin;
    seen.volumes.push_back({bounds.center.WithY(0), -GameCamera::ScrollVelocity, radius});
}

/// The burning slicks, and the beam towers and lightning gates, whose scripts wake only once the ship is inside.
void LookForVolumes(Surroundings& seen) {
    for (const Ref<DamageTrigger>& zone : FindEvery<DamageTrigger>()) {
        if (zone->IsActiveAndEnabled()) AddStillVolume(seen, *zone);
    }
    for (const Ref<HazardZone>& zone : FindEvery<HazardZone>()) {
        if (zone->GetGameObject().IsActiveInHierarchy()) AddStillVolume(seen, *zone);
    }
}

/// Ground guns ride on ships and bosses that may keep up with the camera, so each one's motion is told from where it
/// was at the last look.
void LookForGroundGuns(Surroundings& seen, Bot::Places& gunPlaces, float sinceLastLook) {
    Bot::Places places;
    for (const Ref<GunBase>& gun : FindEvery<GunBase>()) {
        const Vector3 muzzle = gun->GetTransform().GetPosition();
        if (!gun->IsActiveAndEnabled() || muzzle.y > groundLevel) continue;
        const Vector3 position = GameCamera::ProjectToPlayPlane(muzzle);
        // On the screen, which is how the rest of the surroundings move.
        const Vector3 onScreen = position - GameCamera::Instance->GetRigPosition().WithY(0);
        const std::uint64_t key = KeyOf(gun);
        places[key] = onScreen;
        Vector3 velocity;
        if (const auto before = gunPlaces.find(key); before != gunPlaces.end() && sinceLastLook > 0) {
            velocity = (onScreen - before->second) / sinceLastLook;
        }
        seen.volumes.push_back({position, velocity, groundGunReach});
    }
    gunPlaces = std::move(places);
}

/// The bullets that streams draw as particles, which fly on in the world while the camera scrolls over them. They
/// strike only at the ship's own height.
void LookForStreams(Surroundings& seen, float height, float reach) {
    for (const Ref<ParticleEmissionSwitch>& stream : FindEvery<ParticleEmissionSwitch>()) {
        const Ref<ParticleSystem> system = stream->GetComponent<ParticleSystem>();
        if (!stream->IsActiveAndEnabled() || !system) continue;
        const bool isLocal = system->simulationSpace == SimulationSpace::Local;
        const Transform& frame = stream->GetTransform();
        for (const Particle& particle : system->GetParticles()) {
            const Vector3 at = isLocal ? frame.TransformPoint(particle.position) : particle.position;
            const Vector3 position = at.WithY(0);
            if (std::abs(at.y - height) > shotClearance || Vector3::Distance(position, seen.ship) > reach) continue;
            const Vector3 flight = isLocal ? frame.TransformDirection(particle.velocity) : particle.velocity;
            const Vector3 velocity = flight.WithY(0) - GameCamera::ScrollVelocity;
            seen.threats.push_back({Extrapolate(position, velocity, 0), shotClearance});
        }
    }
}

/// A waiting cargo is fetched like a pickup; a towed one is taken to the marker that calls for it.
void LookForCargo(Surroundings& seen) {
    for (const Ref<RadiusZone>& cargo : FindEvery<RadiusZone>()) {
        if (!cargo->IsActiveAndEnabled()) continue;
        if (cargo->GetState() == RadiusZone::State::Waiting) seen.pickups.push_back(cargo->GetPosition());
        if (cargo->GetState() != RadiusZone::State::Attached) continue;
        for (const Ref<ReminderMarker>& marker : FindEvery<ReminderMarker>()) {
            if (!marker->IsActiveAndEnabled()) continue;
            const Vector3 lead = GameCamera::Instance->GetBaseRotation() * (Vector3::forward * towLead);
            seen.delivery = GameCamera::ProjectToPlayPlane(marker->GetAnchorPosition()) + lead;
        }
    }
}

void MarkReaches(Surroundings& seen) {
    for (Threat& threat : seen.threats) {
        threat.reach =
            AreaOf(threat.track).Grown(threat.halfSize.x + threat.clearance, threat.halfSize.z + threat.clearance);
    }
    for (Volume& volume : seen.volumes) {
        const std::array ends{volume.position + volume.velocity * stepSeconds,
                              volume.position + volume.velocity * (volumeSteps * stepSeconds)};
        volume.reach = AreaOf(ends).Grown(volume.radius, volume.radius);
    }
}

/// Remembers the headings of the shots, to tell how fast they turn by the next look.
Surroundings LookAround(const PlayerShipBase& ship, Bot::Headings& shotHeadings, Bot::Places& gunPlaces,
                        float sinceLastLook) {
    const Vector3 scroll = GameCamera::ScrollVelocity;
    Surroundings seen{ship.GetPosition().WithY(0), GameCamera::Instance->GetRotation() * ship.GetVelocity(),
                      ship.GetMaxSpeed(), ship.GetSmoothTime()};
    const float shipReach = seen.shipSpeed * foresightSeconds;

    Bot::Headings headings;
    for (const Ref<ProjectileBase>& shot : FindEvery<ProjectileBase>()) {
        if (shot->isPlayerShot) continue;
        const Vector3 velocity = shot->GetVelocity().WithY(0) + scroll * (shot->cameraCarry - 1);
        const std::uint64_t key = KeyOf(shot);
        headings[key] = velocity;
        // A shot that curves goes on turning as it did since the last look.
        float turnRate = 0;
        if (const auto before = shotHeadings.find(key); before != shotHeadings.end() && sinceLastLook > 0) {
            turnRate = TurnBetween(before->second, velocity) / sinceLastLook;
            if (std::abs(turnRate) > fastestTurn) turnRate = 0;
        }
        const Vector3 position = shot->GetTransformPosition().WithY(0);
        const float reach = velocity.Magnitude() * foresightSeconds + shipReach + shotClearance;
        if (Vector3::Distance(position, seen.ship) > reach) continue;
        seen.threats.push_back({Extrapolate(position, velocity, turnRate), shotClearance});
    }
    shotHeadings = std::move(headings);

    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        if (!unit || unit->IsDead() || !unit->GetGameObject().IsActiveInHierarchy() || !unit->IsOnScreen()) continue;
        const Vector3 point = unit->GetTargetPoint();
        const bool isFlying = point.y > -1;
        const Vector3 velocity = (isFlying ? unit->GetVelocity().WithY(0) : Vector3::zero) - scroll;
        if (isFlying) {
            const Bounds body = MeasureBody(*unit, point);
            const Vector3 halfSize = body.extents.WithY(0);
            seen.threats.push_back({Extrapolate(body.center.WithY(0), velocity, 0), bodyClearance, halfSize});
        }
        if (unit->GetTargetableMaxHealth() > 0)
            seen.targets.push_back({GameCamera::ProjectToPlayPlane(point), velocity});
    }
    for (const Ref<PickupBase>& pickup : FindEvery<PickupBase>()) seen.pickups.push_back(pickup->GetPosition());
    LookForVolumes(seen);
    LookForGroundGuns(seen, gunPlaces, sinceLastLook);
    LookForStreams(seen, ship.GetPosition().y, streamReach + shipReach + shotClearance);
    LookForCargo(seen);
    MarkReaches(seen);
    return seen;
}

}  // namespace

void Bot::LetGo() { InputFeed::SetMouseButton(MouseButton::Left, false); }

void Bot::Steer() {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    const bool canFly = ship && ship->IsUnderControl() && GameCamera::Instance && InputLayer::IsTouchEnabled();
    if (canFly) {
        const Camera& camera = *GameCamera::Instance->GetTargetObject();
        const Vector3 rig = GameCamera::Instance->GetRigPosition();
        if (--framesToNextLook <= 0) {
            framesToNextLook = framesBetweenLooks;
            const float now = Time::GetTime();
            const Surroundings seen = LookAround(*ship, shotHeadings, gunPlaces, now - lastLookTime);
            lastLookTime = now;
            goal = ChooseSpot(seen, camera, style) - rig;
        }
        const Vector3 lead = GameCamera::Instance->GetRotation() * ship->GetOffset();
        InputFeed::MoveMouse(camera.WorldToScreenPoint(rig + goal - lead).XY());
    }
    InputFeed::SetMouseButton(MouseButton::Left, canFly);
}
