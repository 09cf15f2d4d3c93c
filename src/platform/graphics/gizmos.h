#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"

/// Lines for looking into a running scene, drawn from OnDrawGizmos.
class Gizmos {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    /// Whether the back end sends OnDrawGizmos and shows the lines.
    static inline bool isShown = false;
    static inline Color color;
    /// Applied to every point.
    static inline Matrix4x4 matrix;

    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 offset) { DrawLine(from, from + offset); }
    static void DrawWireCube(Vector3 center, Vector3 size);
    static void DrawWireSphere(Vector3 center, float radius);
    /// Looks along +z from `apex`.
    static void DrawFrustum(Vector3 apex, float verticalDegrees, float farPlane, float nearPlane, float aspect);

    /// Sends OnDrawGizmos to the enabled scripts, and gives what they drew in world space.
    static std::vector<Line> Collect();

private:
    static inline std::vector<Line> lines;
};
