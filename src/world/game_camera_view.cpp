/*
 * Answers whether points are in view and pushes points back onto the screen. SelectPlanes takes
 * planes from the camera's frustum and FitViewBoxToPlanes derives a box from them, so they must
 * run in that order. Afterwards the planes stay fixed while UpdateViewBox moves the box; plane
 * tests shift the point instead. The static helpers work in pixels through ProjectionCamera and
 * convert the result back to the world.
 */
#include "foundation/display/screen_resolution.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gizmos.h"
#include "world/game_camera.h"

namespace {

constexpr float sideAllowance = 1;
constexpr float screenMargin = 0.02f;
constexpr float scatterMargin = 0.1f;
/// Scenery is laid out for this height, so only what lies deeper needs correcting.
constexpr float groundLevel = -5.9f;

/// Where the plane crosses the line x = 0 of the play plane.
float CrossingZ(const Plane& plane) { return -plane.distance / plane.normal.z; }

}  // namespace

// Sorts planes by the axis their normal leans to: z for the bottom and top, x for the sides. The
// order of the frustum planes matters, because FitViewBoxToPlanes takes the first scroll plane as
// the bottom and the second as the top. Once four planes are stored, another call adds nothing.
void GameCamera::SelectPlanes() {
    for (Plane plane : GeometryUtility::CalculateFrustumPlanes(*mainCamera)) {
        if (viewPlanes.Count() == 4) break;
        if (std::abs(plane.normal.z) > 0.5f) {
            viewPlanes.push_back(plane);
            if (scrollPlanes.Count() < 2) scrollPlanes.push_back(plane);
        } else if (std::abs(plane.normal.x) > 0.5f) {
            // Normals point inwards, so a larger distance moves the side plane outwards. The loop
            // works on a copy.
            plane.distance += sideAllowance;
            viewPlanes.push_back(plane);
        }
    }
}

// Needs both scroll planes. Crossings at -10 and 14 give a half extent of 12 and a centre of 2;
// with setupZ at -5, the offset from the camera is 7.
void GameCamera::FitViewBoxToPlanes() {
    const float bottom = CrossingZ(scrollPlanes[0]);
    const float top = CrossingZ(scrollPlanes[1]);
    viewHalfExtents.z = (top - bottom) / 2;
    viewCentreOffset.z = (top + bottom) / 2 - setupZ;
}

// Leaves out the camera's x, so the box does not sway with it.
Vector3 GameCamera::GetViewCentre() const { return Vector3(0, GetPosition().y, GetPosition().z) + viewCentreOffset; }

void GameCamera::UpdateViewBox() {
    viewMin = GetViewCentre() - viewHalfExtents;
    viewMax = GetViewCentre() + viewHalfExtents;
}

bool GameCamera::IsInsidePlanes(const List<Plane>& planes, Vector3 point, float margin) const {
    // Undoes the scrolling since setup, because the planes were never moved. With setupZ at -5 and
    // the camera at 95, a point at z 103 is tested as z 3.
    point.z -= GetPosition().z - setupZ;
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.GetDistanceToPoint(point) >= -margin; });
}

bool GameCamera::IsInsideView(Vector3 point, float margin, bool useScrollPlanes) const {
    // The stored planes do not turn with the camera, so in the arena every point counts as inside.
    return arenaMode || IsInsidePlanes(useScrollPlanes ? scrollPlanes : viewPlanes, point, margin);
}

bool GameCamera::IsInScrollRange(Vector3 point) const {
    return arenaMode || (point.x >= viewMin.x && point.x <= viewMax.x && IsInsidePlanes(scrollPlanes, point, 0));
}

bool GameCamera::IsInsideBoundsWithMargin(Vector3 point, float margin, float farMargin) const {
    // Only the far end gets farMargin. Height is not tested.
    return point.z >= viewMin.z - margin && point.z <= viewMax.z + margin + farMargin &&
           point.x >= viewMin.x - margin && point.x <= viewMax.x + margin;
}

float GameCamera::ScaleNegativeScroll(float y) { return std::min(y, 0.0f) * TiltFactor; }

// Zero at groundLevel and above. A y of -7.9 lies 2 below it and gives -2 * TiltFactor.
float GameCamera::ScaleBelowEdge(float y) { return ScaleNegativeScroll(y - groundLevel); }

// Follows the line from the camera through the point down to height 0, so the result looks unmoved
// on screen. From a camera at (0, 10, 0), the point (2, 5, 5) lands on (4, 0, 10). The point must
// not be level with the camera, or the divisor is zero.
Vector3 GameCamera::ProjectToPlayPlane(Vector3 point) {
    const Vector3 toCamera = GetCameraPositionStatic() - point;
    return {point.x - toCamera.x * point.y / toCamera.y, 0, point.z - toCamera.z * point.y / toCamera.y};
}

Vector3 GameCamera::ClampToScreen(Vector3 point) { return ClampToScreenWithMargin(point, screenMargin); }

Vector3 GameCamera::ClampToScreenWithMargin(Vector3 point, float margin) {
    const Vector2 size(ScreenResolution::GetWidth(), ScreenResolution::GetHeight());
    Vector3 onScreen = ProjectionCamera->WorldToScreenPoint(ProjectToPlayPlane(point));
    // On a screen 1000 pixels wide, a margin of 0.02 allows 20 to 980. The margin must stay below
    // 0.5, or the limits cross.
    onScreen.x = Mathf::Clamp(onScreen.x, size.x * margin, size.x * (1 - margin));
    onScreen.y = Mathf::Clamp(onScreen.y, size.y * margin, size.y * (1 - margin));
    return ProjectionCamera->ScreenToWorldPoint(onScreen);
}

Vector3 GameCamera::KeepBelowTop(Vector3 point, float topShare) {
    Vector3 onScreen = ProjectionCamera->WorldToScreenPoint(point);
    const float highest = ScreenResolution::GetHeight() * (1 - topShare);
    // A point that is low enough is returned as it came, without a round trip through screen
    // space.
    if (onScreen.y <= highest) return point;
    onScreen.y = highest;
    return ProjectionCamera->ScreenToWorldPoint(onScreen);
}

Vector3 GameCamera::KeepAboveFloor(Vector3 point, float clearance) {
    Vector3 onScreen = ProjectionCamera->WorldToScreenPoint(point);
    // The floor is a screen height, while the clearance is a world length. Projecting a floor
    // point moved ahead by the clearance turns it into pixels at the point's own depth.
    const Vector3 onFloor = ProjectionCamera->ScreenToWorldPoint({onScreen.x, playAreaFloor, onScreen.z});
    const Vector3 ahead = Instance ? Instance->GetRotation() * Vector3::forward : Vector3::forward;
    const float lowest = ProjectionCamera->WorldToScreenPoint(onFloor + ahead * clearance).y;
    if (onScreen.y >= lowest) return point;
    onScreen.y = lowest;
    return ProjectionCamera->ScreenToWorldPoint(onScreen);
}

Vector3 GameCamera::KeepWithinSides(Vector3 point, float halfWidth) {
    Vector3 onScreen = ProjectionCamera->WorldToScreenPoint(point);
    const Vector3 across = (Instance ? Instance->GetRotation() * Vector3::right : Vector3::right) * halfWidth;
    // Measures the half width in pixels on each side. Reaches of 60 on a screen 1000 wide keep x
    // between 60 and 940.
    const float leftReach = onScreen.x - ProjectionCamera->WorldToScreenPoint(point - across).x;
    const float rightReach = ProjectionCamera->WorldToScreenPoint(point + across).x - onScreen.x;
    const float clamped = Mathf::Clamp(onScreen.x, leftReach, ScreenResolution::GetWidth() - rightReach);
    if (clamped == onScreen.x) return point;
    onScreen.x = clamped;
    return ProjectionCamera->ScreenToWorldPoint(onScreen);
}

Vector3 GameCamera::BounceOffScreenEdges(Vector3 position, Vector3 velocity, float margin) const {
    const Vector3 onScreen = ProjectionCamera->WorldToScreenPoint(position);
    // Only outward movement is reversed, so something already beyond the edge is not turned back
    // again on its way in. The top edge is left open.
    const bool leavesLeft = velocity.x < 0 && onScreen.x <= screenSize.x * margin;
    const bool leavesRight = velocity.x > 0 && onScreen.x >= screenSize.x * (1 - margin);
    if (leavesLeft || leavesRight) velocity.x = -velocity.x;
    if (velocity.z < 0 && onScreen.y <= screenSize.y * margin) velocity.z = -velocity.z;
    return velocity;
}

void GameCamera::OnDrawGizmos() {
    Gizmos::color = Color::yellow;
    Gizmos::DrawWireCube(GetViewCentre(), viewHalfExtents * 2);
}

void GameCamera::AlignInArena(Transform& sign) {
    if (Instance && LevelManager::Instance && LevelManager::Instance->IsKillGoalLevel())
        sign.SetRotation(Instance->GetRotation());
}

Vector3 GameCamera::DrawScatter(Vector3 position, float speed) {
    Vector3 velocity = Random::OnUnitSphere() * speed;
    // Flattened after scaling, so the speed in the plane is at most the given speed and often
    // lower.
    velocity.y = 0;
    return Instance ? Instance->BounceOffScreenEdges(position, velocity, scatterMargin) : velocity;
}
