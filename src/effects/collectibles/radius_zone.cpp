/*
 * Runs a cargo as a small state machine: Update handles the current state first, then moves the
 * cargo by a damped velocity that towing and knocks share. Start leaves the script disabled until
 * the level starts, or switches the object off if no reminder names the level or the item store
 * has no candidates. Nearness to the ship turns waiting into towing, while SendToReceiver, called
 * from outside, begins the flight to the marker. Arrival and falling behind both end in SwitchOff.
 */
#include "effects/collectibles/radius_zone.h"

#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "online/notifications/reminder_scheduler.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "world/collectibles/reminder_marker.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(RadiusZone);

namespace {

/// How far behind the bottom of the view the cargo may fall before it is lost.
constexpr float behindMargin = 4;
/// How far outside the view the cargo still pays its points.
constexpr float scoreViewMargin = 2;
/// The sideways share of a knock; forward it is whole.
constexpr float sidewaysKnock = 0.2f;
/// Units a second, added by a knock and its most afterwards.
constexpr float knockSpeed = 4;

}  // namespace

void RadiusZone::Describe(Schema& schema) {
    schema.Field("zoneRadius", zoneRadius);
    schema.Field("attractCurve", attractCurve);
    schema.Field("attractSpeed", attractSpeed);
    schema.Field("flySpeed", flySpeed);
    schema.Field("velocityDamping", velocityDamping);
    schema.Field("scorePoints", scorePoints);
    schema.Field("attachOffset", attachOffset);
    schema.Method("Activate", &RadiusZone::Activate);
    schema.Method("AwardScore", &RadiusZone::AwardScore);
}

// Taken from the configured radius once; a later change of zoneRadius would not reach the distance
// checks.
void RadiusZone::Awake() { zoneRadiusSquared = zoneRadius * zoneRadius; }

void RadiusZone::Start() {
    const bool isNamed =
        ReminderScheduler::Exists() && ReminderScheduler::GetInstance().IsActiveLevelReminder(GameState::GetLevel());
    if (isNamed && ItemStore::Exists() && ItemStore::GetInstance().GetCandidateCount() > 0) {
        LevelManager::OnLevelStarted.Add(this, &RadiusZone::Activate);
        SetEnabled(false);
    } else {
        zoneState = State::Done;
        GetGameObject().SetActive(false);
    }
}

void RadiusZone::Update() {
    switch (zoneState) {
        case State::Waiting: UpdateIdle(); break;
        case State::Attached: UpdateFollow(); break;
        case State::FlyingToReceiver: UpdateFlyToReceiver(); break;
        case State::Done: SetEnabled(false); break;
    }
    // Also after arrival: what is left of the towing still carries the cargo on.
    zoneVelocity *= velocityDamping;
    GetTransform().SetPosition(GetPosition() + zoneVelocity * Time::GetDeltaTime());
}

void RadiusZone::UpdateIdle() {
    attractionSpeed = 0;
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (!ship) return;
    // Squares are compared, which spares a root: with a radius of 2 the ship must come within a
    // squared distance of 4.
    if ((GetPosition() - ship->GetPosition()).SqrMagnitude() < zoneRadiusSquared) {
        attachTarget = ship->GetTransform();
        zoneState = State::Attached;
        OnZoneEvent1.Raise(*this);
        return;
    }
    LeaveWhenBehind();
}

void RadiusZone::UpdateFollow() {
    // Without a target there is no pull and no check for falling behind; the cargo just coasts on
    // its damped velocity.
    if (!attachTarget) return;
    const Vector3 gap = GameCamera::ProjectToPlayPlane(attachTarget->GetPosition() + attachOffset) -
                        GameCamera::ProjectToPlayPlane(GetPosition());
    // With a radius of 2 and a gap of 1, the curve is read at 1 / 4 = 0.25. If it gives 0.5 there,
    // the pull is 0.5 * 2 * 8 = 8, which the next line applies as an acceleration. A gap wider
    // than the radius reads the curve beyond 1.
    attractionSpeed = attractCurve.Evaluate(gap.SqrMagnitude() / zoneRadiusSquared) * zoneRadius * attractSpeed;
    zoneVelocity += gap.Normalized() * (attractionSpeed * Time::GetDeltaTime());
    LeaveWhenBehind();
}

void RadiusZone::UpdateFlyToReceiver() {
    const Vector3 receiver = GameCamera::ProjectToPlayPlane(receiverPoint);
    const Vector3 reached =
        Vector3::MoveTowards(GameCamera::ProjectToPlayPlane(GetPosition()), receiver, flySpeed * Time::GetDeltaTime());
    GetTransform().SetPosition(reached);
    // An exact comparison works because MoveTowards returns the receiver's point itself once a
    // step covers the remaining distance.
    if (reached != receiver) return;
    // Raised after the cargo is placed on the marker but before the state changes, so listeners
    // still see FlyingToReceiver.
    OnZoneEvent0.Raise(*this);
    zoneState = State::Done;
    SwitchOff();
}

void RadiusZone::LeaveWhenBehind() {
    if (GameCamera::Instance && GameCamera::Instance->IsBelowTopEdge(GetPosition(), behindMargin)) SwitchOff();
}

void RadiusZone::SwitchOff() {
    AwardScore();
    GetGameObject().SetActive(false);
}

void RadiusZone::AwardScore() {
    if (!LevelManager::Instance || !GameCamera::Instance) return;
    if (GameCamera::Instance->IsInsideView(GetPosition(), scoreViewMargin, false)) {
        LevelManager::Instance->AddScore(scorePoints);
    }
}

void RadiusZone::SendToReceiver(const ReminderMarker& receiver) {
    zoneState = State::FlyingToReceiver;
    receiverPoint = receiver.GetAnchorPosition();
}

void RadiusZone::PushAwayFrom(Vector3 point) {
    const Vector3 away = (GetPosition() - point).Normalized();
    // For a direction of (0.6, 0, 0.8) the knock is (0.12, 0, 0.8); with a z of -0.8 the forward
    // part would be 0, so a hit from ahead adds no backward speed.
    const Vector3 knock{sidewaysKnock * away.x, away.y, Mathf::Clamp01(away.z)};
    // The limit covers the whole sum, towing speed included, so repeated hits cannot push the
    // cargo beyond 4 units a second.
    zoneVelocity = Vector3::ClampMagnitude(zoneVelocity + knock * knockSpeed, knockSpeed);
}
