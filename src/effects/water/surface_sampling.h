#pragma once

#include "platform/math/geometry.h"

class Camera;

/// Texels to a pixel below which a driver keeps to a picture's full size: it takes the nearest level, so the first
/// smaller one from the square root of 2, less a margin for the way it estimates the ratio.
inline constexpr float largestFullSizeRatio = 1.3f;

/// Whether a picture laid flat at `surfaceHeight`, `texelsPerUnit` of its pixels to a world unit, is drawn nowhere
/// on the camera's screen so much smaller than its own pixels that the driver would take one of its smaller levels.
/// Only a camera that looks down on it, its horizon off the screen, may say so.
bool IsSurfaceNeverDrawnSmaller(const Camera& camera, float surfaceHeight, float texelsPerUnit);
