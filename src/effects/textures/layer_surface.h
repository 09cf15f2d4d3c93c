#pragma once

#include "platform/scripting.h"

/// A surface of two texture layers, the main and the second texture of its renderer's material.
class LayerSurface : public Script {
public:
    void SetLayers(Vector2 offsetA, Vector2 scaleA, Vector2 offsetB, Vector2 scaleB);
};
