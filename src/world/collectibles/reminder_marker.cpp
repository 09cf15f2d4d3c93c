/*
 * Waits for the towed zone to come within reach, then sends it to this anchor and switches itself
 * off. Update reads follower unchecked, which holds because Start enables the component only when
 * there is one.
 */
#include "world/collectibles/reminder_marker.h"

#include "effects/collectibles/radius_zone.h"
#include "foundation/game_state.h"
#include "online/notifications/reminder_scheduler.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ReminderMarker);

void ReminderMarker::Describe(Schema& schema) {
    schema.Field("reachRadius", reachRadius);
    schema.Field("readyObject", readyObject).Required();
    schema.Field("doneObject", doneObject).Required();
    schema.Field("follower", follower);
}

void ReminderMarker::Awake() {
    // Must happen before Start, which decides by follower whether the marker is in play.
    if (!follower) follower = FindObjectOfType<RadiusZone>();
}

void ReminderMarker::Start() {
    SetWaiting(follower && ReminderScheduler::Exists() &&
               ReminderScheduler::GetInstance().IsActiveLevelReminder(GameState::GetLevel()));
}

void ReminderMarker::Update() {
    const Vector3 gap = GameCamera::ProjectToPlayPlane(GetAnchorPosition()) - follower->GetTransform().GetPosition();
    if (gap.SqrMagnitude() < Mathf::Square(reachRadius)) Reach();
}

void ReminderMarker::Reach() {
    follower->SendToReceiver(*this);
    // Disabling the component keeps Update from sending the zone again on the next frame.
    Deactivate();
}

void ReminderMarker::SetWaiting(bool waiting) {
    readyObject->SetActive(waiting);
    doneObject->SetActive(!waiting);
    SetEnabled(waiting);
}
