/*
 * Turns boxes, spheres and frustums into coloured lines in world space. Collect resets colour and
 * matrix for each script, has it draw, and hands over the lines that DrawLine gathered.
 */
#include "platform/graphics/gizmos.h"

namespace {

/// Draws the twelve edges of a box; `place` moves each corner of the cube from -1 to 1 to where it belongs.
void DrawBox(const std::function<Vector3(Vector3)>& place) {
    for (int bits = 0; bits < 8; ++bits) {
        const Vector3 corner(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        // Joins a corner only to neighbours at +1, so that no edge is drawn twice: (-1, -1, -1)
        // starts three lines, (1, 1, 1) none.
        for (const Vector3 neighbor : {corner.WithX(1), corner.WithY(1), corner.WithZ(1)}) {
            if (neighbor != corner) Gizmos::DrawLine(place(corner), place(neighbor));
        }
    }
}

}  // namespace

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    // Matrix and colour are applied here, so changing them later leaves earlier lines alone.
    lines.push_back({matrix.MultiplyPoint3x4(from), matrix.MultiplyPoint3x4(to), color});
}

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    DrawBox([&](Vector3 corner) { return center + Vector3::Scale(corner, size / 2); });
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    constexpr int segments = 24;
    const std::array axes{Vector3::right, Vector3::up, Vector3::forward};
    for (int ring = 0; ring < 3; ++ring) {
        const auto point = [&](int step) {
            // Ring 0 turns up about right in steps of 15 degrees; step 24 meets step 0 again.
            return center + Quaternion::AngleAxis(360.0f * step / segments, axes[ring]) * axes[(ring + 1) % 3] * radius;
        };
        for (int step = 0; step < segments; ++step) DrawLine(point(step), point(step + 1));
    }
}

void Gizmos::DrawFrustum(Vector3 apex, float verticalDegrees, float farPlane, float nearPlane, float aspect) {
    const float slope = std::tan(verticalDegrees / 2 * Mathf::Deg2Rad);
    DrawBox([&](Vector3 corner) {
        // At 90 degrees the slope is 1, so a far plane of 10 puts the top edge 10 above the axis.
        return apex + Vector3(corner.x * slope * aspect, corner.y * slope, 1) * (corner.z > 0 ? farPlane : nearPlane);
    });
}

std::vector<Gizmos::Line> Gizmos::Collect() {
    for (const Ref<Script>& script : FindObjectsOfType<Script>()) {
        if (!script || !script->IsActiveAndEnabled()) continue;
        color = Color::white;
        matrix = {};
        RunGuarded(script.Get(), [&] { script->OnDrawGizmos(); });
    }
    return std::exchange(lines, {});
}
