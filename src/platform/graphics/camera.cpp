/*
 * Keeps the list of enabled cameras and converts points between world, view, viewport and screen
 * space. OnEnable and OnDisable edit the list, which GetMain searches and GetAllCameras copies and
 * sorts. In the conversions the pixel rectangle yields the aspect, the aspect shapes the
 * projection, and projection and view together take a world point to the viewport or back. An
 * aspect or matrix set by hand replaces the computed one until it is reset.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(Camera);

namespace {

/// In the order in which they were enabled.
List<Ref<Camera>> cameras;
Ref<Camera> current;

}  // namespace

Frustum GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.GetWorldToClipMatrix());
}

Ref<Camera> Camera::GetMain() {
    for (const Ref<Camera>& camera : cameras) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

List<Ref<Camera>> Camera::GetAllCameras() {
    // Sorts a copy, because GetMain relies on the order of enabling. The sort is stable: depths 0,
    // -1, 0 come out as the -1, then the two zeros in the order they were enabled.
    List<Ref<Camera>> sorted = cameras;
    std::ranges::stable_sort(sorted, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return sorted;
}

Ref<Camera> Camera::GetCurrent() { return current; }
void Camera::SetCurrent(Ref<Camera> camera) { current = camera; }

void Camera::Describe(Schema& schema) {
    schema.Field("orthographic", orthographic);
    schema.Field("orthographicSize", orthographicSize);
    schema.Field("fieldOfView", fieldOfView);
    schema.Field("nearClipPlane", nearClipPlane);
    schema.Field("farClipPlane", farClipPlane);
    schema.Field("depth", depth);
    schema.Field("clearFlags", clearFlags);
    schema.Field("backgroundColor", backgroundColor);
    schema.Field("cullingMask", cullingMask);
    schema.Field("rect", rect);
    schema.Field("transparencySortMode", transparencySortMode);
}

// A camera that is enabled again goes to the end of the list, so GetMain may then find another one
// first.
void Camera::OnEnable() { cameras.push_back(this); }
void Camera::OnDisable() { cameras.Remove(this); }

void Camera::Render() {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->RenderCamera(*this);
}

Rect Camera::GetPixelRect() const {
    const Vector2 size =
        targetTexture ? Vector2(targetTexture->GetWidth(), targetTexture->GetHeight()) : Screen::GetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

float Camera::GetAspect() const {
    const Rect pixels = GetPixelRect();
    // A rectangle without height would divide by zero, so it counts as square.
    return aspect.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    if (customProjection) return *customProjection;
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, GetAspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * GetAspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    if (customView) return *customView;
    const Transform& eye = GetTransform();
    // The eye's rotation is worked out up its hierarchy at each call, so once for the three axes.
    const Quaternion turn = eye.GetRotation();
    const Vector3 position = eye.GetPosition();
    // The dot products give a point's offset from the eye along each axis. For an unturned eye at
    // (0, 0, -10) the third row is (0, 0, -1, -10), so the world's origin gets z = -10, ten units
    // ahead.
    const auto row = [&](Vector3 axis) { return Vector4(axis, -Vector3::Dot(axis, position)); };
    return Matrix4x4{
        {row(turn * Vector3::right), row(turn * Vector3::up), row(-(turn * Vector3::forward)), {0, 0, 0, 1}}}
        .Transposed();
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 inView = GetWorldToCameraMatrix().MultiplyPoint3x4(point);
    const Vector4 clip = GetProjectionMatrix() * Vector4(inView, 1);
    if (clip.w == 0) return Vector3::zero;
    // Division by w gives -1 to 1 across the view, so 0.5 becomes 0.75. The z is negative for a
    // point behind the camera.
    return {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2, -inView.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Each viewport coordinate confines the point to a plane in view space. Meeting the two at the given distance is
    // more exact than inverting the projection, whose depth row spans the whole range from near to far.
    const Matrix4x4 projection = GetProjectionMatrix();
    // A viewport x of 0.75 is 0.5 in clip space, so row 0 times the point must equal half of row 3
    // times the point; their difference is the plane.
    const Vector4 a = projection.GetRow(0) - projection.GetRow(3) * (point.x * 2 - 1);
    const Vector4 b = projection.GetRow(1) - projection.GetRow(3) * (point.y * 2 - 1);
    // With z fixed at -point.z, two linear equations in x and y remain, solved below by Cramer's
    // rule.
    const float restA = a.z * point.z - a.w;
    const float restB = b.z * point.z - b.w;
    const float determinant = a.x * b.y - a.y * b.x;
    const Vector2 across = Vector2(restA * b.y - a.y * restB, a.x * restB - restA * b.x) / determinant;

    // View space looks along -z but the transform along +z, hence the two signs of the distance.
    if (customView) return customView->Inverse().MultiplyPoint3x4(Vector3(across, -point.z));
    return GetTransform().GetPosition() + GetTransform().TransformDirection(Vector3(across, point.z));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Two points of one pixel give the direction for either lens; in an orthographic view the
    // starts differ and the rays run parallel.
    const Vector3 start = ScreenToWorldPoint(Vector3(point, nearClipPlane));
    return {start, ScreenToWorldPoint(Vector3(point, farClipPlane)) - start};
}
