#include "pilot/bot.h"

#include "effects/collectibles/radius_zone.h"
#include "effects/damage/damage_trigger.h"
#include "foundation/input_layer.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "world/collectibles/reminder_marker.h"
#include "world/game_camera.h"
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
/// How far ahead of a cargo's marker the ship goes, since the cargo trails it.
constexpr float towLead = 1.3f;

// The part of the screen that the bot uses, clear of the HUD's buttons, and the grid that it tries there.
constexpr Rect field{0.06f, 0.16f, 0.88f, 0.6f};
constexpr int columns = 23;
constexpr int rows = 11;

/// Positions over the time looked ahead, one a step; on the play plane and relative to the scrolling.
using Track = std::array<Vector3, steps + 1>;

struct Threat {
    Track track;
    float clearance = 0;
    /// Half the size of the box that a body fills on the play plane; none for shots.
    Vector3 halfSize;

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
    float danger = 0;
    for (const Threat& threat : seen.threats) {
        for (int step = 1; step <= steps; ++step) {
            const float distance = threat.ClosestApproach(step, path[step - 1], path[step]);
            const float time = static_cast<float>(step) * stepSeconds;
            danger += std::max(0.0f, 1 - distance / threat.clearance) / (1 + time) * (stepSeconds / weighedSeconds);
        }
    }
    for (const Volume& volume : seen.volumes) {
        for (int step = 1; step <= steps; ++step) {
            const float time = static_cast<float>(step) * stepSeconds;
            const float depth = volume.radius - Vector3::Distance(path[step], volume.position + volume.velocity * time);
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

void LookForVolumes(Surroundings& seen) {
    for (const Ref<DamageTrigger>& zone : FindObjectsOfType<DamageTrigger>()) {
        const Ref<Collider> reach = zone->GetComponent<Collider>();
        if (!zone->IsActiveAndEnabled() || !reach || !reach->IsActiveAndEnabled()) continue;
        const Bounds bounds = reach->GetBounds();
        const float radius = std::max(bounds.extents.x, bounds.extents.z) + volumeMargin;
        seen.volumes.push_back({bounds.center.WithY(0), -GameCamera::ScrollVelocity, radius});
    }
}

/// A waiting cargo is fetched like a pickup; a towed one is taken to the marker that calls for it.
void LookForCargo(Surroundings& seen) {
    for (const Ref<RadiusZone>& cargo : FindObjectsOfType<RadiusZone>()) {
        if (!cargo->IsActiveAndEnabled()) continue;
        if (cargo->GetState() == RadiusZone::State::Waiting) seen.pickups.push_back(cargo->GetPosition());
        if (cargo->GetState() != RadiusZone::State::Attached) continue;
        for (const Ref<ReminderMarker>& marker : FindObjectsOfType<ReminderMarker>()) {
            if (!marker->IsActiveAndEnabled()) continue;
            const Vector3 lead = GameCamera::Instance->GetBaseRotation() * (Vector3::forward * towLead);
            seen.delivery = GameCamera::ProjectToPlayPlane(marker->GetAnchorPosition()) + lead;
        }
    }
}

std::uint64_t KeyOf(const Ref<ProjectileBase>& shot) {
    const ObjectId id = shot.GetId();
    return std::uint64_t{id.slot} << 32 | id.generation;
}

/// Remembers the headings of the shots, to tell how fast they turn by the next look.
Surroundings LookAround(const PlayerShipBase& ship, Bot::Headings& shotHeadings, float sinceLastLook) {
    const Vector3 scroll = GameCamera::ScrollVelocity;
    Surroundings seen{ship.GetPosition().WithY(0), GameCamera::Instance->GetRotation() * ship.GetVelocity(),
                      ship.GetMaxSpeed(), ship.GetSmoothTime()};
    const float shipReach = seen.shipSpeed * foresightSeconds;

    Bot::Headings headings;
    for (const Ref<ProjectileBase>& shot : FindObjectsOfType<ProjectileBase>()) {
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
    for (const Ref<PickupBase>& pickup : FindObjectsOfType<PickupBase>()) seen.pickups.push_back(pickup->GetPosition());
    LookForVolumes(seen);
    LookForCargo(seen);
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
            const Surroundings seen = LookAround(*ship, shotHeadings, now - lastLookTime);
            lastLookTime = now;
            goal = ChooseSpot(seen, camera, style) - rig;
        }
        const Vector3 lead = GameCamera::Instance->GetRotation() * ship->GetOffset();
        InputFeed::MoveMouse(camera.WorldToScreenPoint(rig + goal - lead).XY());
    }
    InputFeed::SetMouseButton(MouseButton::Left, canFly);
}
