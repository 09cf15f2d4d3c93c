#pragma once

#include "platform/math/geometry.h"
#include "platform/scripting.h"

class Camera;

/// Anchors and scales its object within what an orthographic camera sees.
class ViewportFitter : public Script {
public:
    void Describe(Schema& schema) override;
    void Fit();
    void SetHeightFraction(float fraction) { heightFraction = fraction; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    /// The menu camera unless set. Without either it keeps its place.
    Ref<Camera> fitCamera;
    Bounds designBounds;
    bool fitX = true;
    bool fitY = true;
    /// Fractions of the view, from its bottom left.
    float anchorX = 0;
    float anchorY = 0;
    /// Fractions of the design size.
    float offsetX = 0;
    float offsetY = 0;
    bool scaleByWidth = false;
    bool scaleByHeight = false;
    /// The most of the view that the design area may cover.
    float widthFraction = 0.5f;
    float heightFraction = 0.5f;

    Vector3 originalScale = Vector3::one;
    bool started = false;
};
