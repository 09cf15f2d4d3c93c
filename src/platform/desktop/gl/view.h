#pragma once

#include "platform/desktop/window.h"
#include "platform/math/geometry.h"

/// A part of a framebuffer.
struct Surface {
    unsigned framebuffer = 0;
    PixelRect area;
    /// Whether the area is all there is, so that clearing it needs no scissors.
    bool isWhole = true;
};

/// How the world is seen. The default passes clip coordinates through.
struct View {
    View() = default;
    explicit View(const Camera& camera);

    /// For sorting: larger is further.
    float DistanceTo(Vector3 point) const;
    /// A rectangle in viewport coordinates that the box stays within.
    Rect Project(const Bounds& bounds) const;

    Matrix4x4 worldToView;
    Matrix4x4 worldToClip;
    Vector3 position;
    bool isOrthographic = true;
    bool sortsAlongView = true;
    /// Seen in a mirror, the fronts of triangles run the other way round.
    bool isMirrored = false;
};

/// Whether the matrix turns a left hand into a right one.
bool Mirrors(const Matrix4x4& matrix);
