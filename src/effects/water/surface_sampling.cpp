#include "effects/water/surface_sampling.h"

#include "platform/graphics/camera.h"

namespace {

/// A ray closer than this to level runs to a horizon.
constexpr float smallestDescent = 0.05f;

}  // namespace

// A unit of the surface at the end of a ray of length d across the screen spans at least focal / d pixels, and
// shrinks by the sine of the ray's angle to the surface along it, which is the ray's descent. Both are smallest at
// the screen's corners.
bool IsSurfaceNeverDrawnSmaller(const Camera& camera, float surfaceHeight, float texelsPerUnit) {
    if (camera.orthographic) return false;
    const float height = camera.GetTransform().GetPosition().y - surfaceHeight;
    const Rect area = camera.GetPixelRect();
    const float focal = area.height / 2 / std::tan(camera.fieldOfView * Mathf::Deg2Rad / 2);
    float fewestPixels = std::numeric_limits<float>::max();
    for (const Vector2 corner :
         {area.GetMin(), area.GetMax(), Vector2{area.x, area.y + area.height}, Vector2{area.x + area.width, area.y}}) {
        const float descent = -camera.ScreenPointToRay(corner).direction.y;
        if (height <= 0 || descent < smallestDescent) return false;
        fewestPixels = std::min(fewestPixels, focal * descent * descent / height);
    }
    return texelsPerUnit < largestFullSizeRatio * fewestPixels;
}
