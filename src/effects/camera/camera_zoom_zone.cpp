/*
 * Asks the GameCamera in each update for a field of view, weighted by how near the ship is to the
 * zone on the play plane. No request is remembered here: once the camera is out of range the
 * asking just stops, and ResetRequest sends a weight of 0 when the script is disabled or the
 * method is called.
 */
#include "effects/camera/camera_zoom_zone.h"

#include "platform/graphics/gizmos.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(CameraZoomZone);

namespace {

// In distance steps from the camera to the zone.
constexpr int firstStepBehind = -11;
constexpr int lastStepAhead = 9;
constexpr float resetSmoothTime = 0.5f;

}  // namespace

void CameraZoomZone::Describe(Schema& schema) {
    schema.Field("weightCurve", weightCurve);
    schema.Field("targetFov", targetFov);
    schema.Field("innerRadius", innerRadius);
    schema.Field("outerRadius", outerRadius);
    schema.Field("aheadFactor", aheadFactor);
    schema.Field("requestSmoothTime", requestSmoothTime);
    schema.Method("ResetRequest", &CameraZoomZone::ResetRequest);
}

void CameraZoomZone::Update() { UpdateRequest(); }

void CameraZoomZone::UpdateRequest() {
    GameCamera* camera = GameCamera::Instance.Get();
    if (!camera || !PlayerShipBase::mainShip) return;
    const Vector3 zone = GetTransform().GetPosition();
    // Both ends of the range count: a camera at step 100 serves zones from step 91 to step 111.
    const int steps = camera->distanceStep - camera->ScaleToPixels(zone.z);
    if (steps < firstStepBehind || steps > lastStepAhead) return;

    const Vector3 centre = GameCamera::ProjectToPlayPlane(zone);
    const Vector3 ship = PlayerShipBase::mainShip->GetPosition();
    const float factor = ship.z - centre.z >= 0 ? aheadFactor : 1;
    // With radii of 10 and 30, a ship 20 away gives 0.5. An aheadFactor of 2 makes that distance
    // count as 40, which clamps to 1, so the curve is read at 0.
    const float t = Mathf::Clamp01(Mathf::InverseLerp(innerRadius, outerRadius, (ship - centre).Magnitude() * factor));
    camera->LerpTracked(targetFov, weightCurve.Evaluate(1 - t), requestSmoothTime);
}

void CameraZoomZone::ResetRequest() {
    if (GameCamera::Instance) GameCamera::Instance->LerpTracked(targetFov, 0, resetSmoothTime);
}

void CameraZoomZone::OnDrawGizmos() {
    Gizmos::color = Color::blue;
    Gizmos::DrawWireSphere(GetTransform().GetPosition(), innerRadius);
}
