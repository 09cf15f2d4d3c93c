#include "pilot/bot.h"

#include "foundation/input_layer.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_feed.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_base.h"
#include "world/units/unit_base.h"

namespace {

constexpr int framesPerThought = 4;
/// Seconds that a move is taken to last, and the moments at which it is tested for hits.
constexpr float moveSeconds = 0.2f;
constexpr float foresight[] = {0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.65f, 0.8f};
constexpr float moveLengths[] = {0.2f, 0.6f, 1.2f};
constexpr int moveDirections = 12;

constexpr float shotRadius = 0.1f;
constexpr float unitRadius = 0.55f;
constexpr float safetyMargin = 0.25f;
/// How many units of detour are worth avoiding one near miss.
constexpr float dangerWeight = 30;
/// Where the ship waits, behind the middle of the screen.
constexpr float homeDepth = -2.8f;
constexpr float pickupReach = 3.5f;

Vector3 InRigFrame(Vector3 point) {
    const GameCamera& camera = *GameCamera::Instance;
    return (camera.GetBaseRotation() * (GameCamera::ProjectToPlayPlane(point) - camera.GetRigPosition())).WithY(0);
}

bool IsOnScreen(Vector3 inRig) { return Vector3::Distance(PlayerShipBase::ClampToPlayArea(inRig), inRig) < 0.01f; }

Vector2 ToPixel(Vector3 inRig) {
    const GameCamera& camera = *GameCamera::Instance;
    return camera.GetTargetObject()->WorldToScreenPoint(camera.GetRotation() * inRig + camera.GetRigPosition()).XY();
}

/// The nearest pickup within reach, or else a place in line with the enemy that is easiest to get at.
Vector3 ChooseGoal(Vector3 ship) {
    Vector3 goal{0, 0, homeDepth};
    float best = Mathf::Infinity;
    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        if (!unit || unit->IsDead()) continue;
        const Vector3 at = InRigFrame(unit->GetPosition());
        const float effort = std::abs(at.x - ship.x) + 0.3f * (at.z - ship.z);
        if (at.z < ship.z || effort >= best || !IsOnScreen(at)) continue;
        best = effort;
        goal.x = at.x;
    }
    best = pickupReach;
    for (const Ref<PickupBase>& pickup : FindObjectsOfType<PickupBase>()) {
        const Vector3 at = InRigFrame(pickup->GetPosition());
        if (Vector3::Distance(at, ship) >= best || !IsOnScreen(at)) continue;
        best = Vector3::Distance(at, ship);
        goal = at;
    }
    return goal;
}

}  // namespace

void Bot::Play() {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (!ship || !ship->IsUnderControl() || !InputLayer::IsTouchEnabled()) return LetGo();
    if (!isPressing) {
        InputFeed::MoveMouse(ToPixel(InRigFrame(ship->GetPosition())));
        InputFeed::SetMouseButton(MouseButton::Left, true);
        isPressing = true;
    } else if (Time::GetFrameCount() % framesPerThought == 0) {
        Look(*ship);
        InputFeed::MoveMouse(ToPixel(ChooseMove(*ship) - ship->GetOffset()));
    }
}

void Bot::LetGo() {
    if (std::exchange(isPressing, false)) InputFeed::SetMouseButton(MouseButton::Left, false);
}

void Bot::Look(const PlayerShipBase& ship) {
    const auto seenBefore = std::exchange(lastSeenAt, {});
    const auto note = [&](Ref<Component> source, float radius) {
        const Vector3 at = InRigFrame(source->GetTransform().GetPosition());
        const auto before = seenBefore.find(source);
        const Vector3 moved = before == seenBefore.end() ? Vector3::zero : at - before->second;
        threats.push_back({at, moved * Time::framesPerSecond / framesPerThought, radius + ship.GetHitRadius()});
        lastSeenAt[source] = at;
    };
    threats.clear();
    for (const Ref<ProjectileBase>& shot : FindObjectsOfType<ProjectileBase>()) {
        if (!shot->isPlayerShot) note(shot, shotRadius);
    }
    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        if (unit && !unit->IsDead()) note(unit, unitRadius);
    }
}

Vector3 Bot::ChooseMove(const PlayerShipBase& ship) const {
    const Vector3 from = InRigFrame(ship.GetPosition());
    const Vector3 goal = ChooseGoal(from);
    const auto costOf = [&](Vector3 to) { return Vector3::Distance(to, goal) + dangerWeight * GetDanger(from, to); };
    Vector3 best = from;
    float bestCost = costOf(from);
    for (float length : moveLengths) {
        for (int i = 0; i < moveDirections; ++i) {
            const Vector3 step = Quaternion::Euler(0, 360.0f * i / moveDirections, 0) * Vector3::forward * length;
            const Vector3 to = PlayerShipBase::ClampToPlayArea(from + step);
            if (const float cost = costOf(to); cost < bestCost) std::tie(best, bestCost) = std::pair{to, cost};
        }
    }
    return best;
}

float Bot::GetDanger(Vector3 from, Vector3 to) const {
    float danger = 0;
    for (float seconds : foresight) {
        const Vector3 ship = Vector3::Lerp(from, to, seconds / moveSeconds);
        for (const Threat& threat : threats) {
            const float gap = Vector3::Distance(ship, threat.position + threat.velocity * seconds) - threat.radius;
            danger += std::max(safetyMargin - gap, 0.0f) * (1 - seconds);
        }
    }
    return danger;
}
