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
constexpr float shipSpeed = 4.5f;
constexpr float foresightSeconds = 0.9f;
constexpr float shotClearance = 0.6f;
constexpr float bodyClearance = 1.1f;
/// Kept clear of a harmful volume's edge, which hurts as much as its middle.
constexpr float volumeMargin = 0.5f;
/// How far ahead of a cargo's marker the ship goes, since the cargo trails it.
constexpr float towLead = 1.3f;

// The part of the screen that the bot uses, clear of the HUD's buttons, and the grid that it tries there.
constexpr Rect field{0.06f, 0.16f, 0.88f, 0.6f};
constexpr int columns = 23;
constexpr int rows = 11;

/// Positions and velocities are on the play plane and relative to the scrolling.
struct Mover {
    Vector3 position;
    Vector3 velocity;
    float clearance = 0;
};

struct Surroundings {
    Vector3 ship;
    List<Mover> threats;
    List<Mover> targets;
    List<Vector3> pickups;
    /// Volumes that hurt the ship anywhere within their clearance.
    List<Mover> volumes;
    /// Where the ship brings a cargo that it tows to its marker.
    std::optional<Vector3> delivery;
};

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

Surroundings LookAround(const PlayerShipBase& ship) {
    const Vector3 scroll = GameCamera::ScrollVelocity;
    Surroundings seen{ship.GetPosition().WithY(0)};
    for (const Ref<ProjectileBase>& shot : FindObjectsOfType<ProjectileBase>()) {
        if (shot->isPlayerShot) continue;
        const Vector3 velocity = shot->GetVelocity().WithY(0) + scroll * (shot->cameraCarry - 1);
        seen.threats.push_back({shot->GetTransformPosition().WithY(0), velocity, shotClearance});
    }
    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        if (!unit || unit->IsDead() || !unit->GetGameObject().IsActiveInHierarchy() || !unit->IsOnScreen()) continue;
        const Vector3 point = unit->GetTargetPoint();
        const bool isFlying = point.y > -1;
        const Vector3 velocity = (isFlying ? unit->GetVelocity().WithY(0) : Vector3::zero) - scroll;
        const Mover mover{GameCamera::ProjectToPlayPlane(point), velocity, bodyClearance};
        if (isFlying) seen.threats.push_back(mover);
        if (unit->GetTargetableMaxHealth() > 0) seen.targets.push_back(mover);
    }
    for (const Ref<PickupBase>& pickup : FindObjectsOfType<PickupBase>()) seen.pickups.push_back(pickup->GetPosition());
    LookForVolumes(seen);
    LookForCargo(seen);
    return seen;
}

/// How close the threats come while the ship flies to the spot and stays there.
float Danger(const Surroundings& seen, Vector3 spot) {
    float danger = 0;
    for (float time = 0.1f; time <= foresightSeconds; time += 0.1f) {
        const Vector3 ship = Vector3::MoveTowards(seen.ship, spot, shipSpeed * time);
        for (const Mover& threat : seen.threats) {
            const float distance = Vector3::Distance(ship, threat.position + threat.velocity * time);
            danger += std::max(0.0f, 1 - distance / threat.clearance) / (1 + time);
        }
        for (const Mover& volume : seen.volumes) {
            const float depth = volume.clearance - Vector3::Distance(ship, volume.position + volume.velocity * time);
            if (depth > 0) danger += (1 + depth) / (1 + time);
        }
    }
    return danger;
}

/// The best of a clear shot, a pickup within reach and the way to a cargo's marker.
float Promise(const Surroundings& seen, Vector3 spot) {
    const Quaternion toRig = GameCamera::Instance->GetBaseRotation();
    float best = 0;
    for (const Mover& target : seen.targets) {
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
            goal = ChooseSpot(LookAround(*ship), camera, style) - rig;
        }
        const Vector3 lead = GameCamera::Instance->GetRotation() * ship->GetOffset();
        InputFeed::MoveMouse(camera.WorldToScreenPoint(rig + goal - lead).XY());
    }
    InputFeed::SetMouseButton(MouseButton::Left, canFly);
}
