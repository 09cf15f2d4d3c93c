#pragma once

#include "platform/scripting.h"

/// A turning mark that grows in and shrinks away. It starts switched off and survives scene loads.
class LoadingSpinner : public Script {
public:
    void Describe(Schema& schema) override;

    void Show(bool show);
    void Hide() { Show(false); }
    void SetActive(bool active) { GetGameObject().SetActive(active); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Step();

    float startAngle = 0;
    /// Degrees a second.
    float spinSpeed = 1;
    AnimationCurve growCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Progress a second.
    float showSpeed = 0;
    float hideSpeed = 0;
    Ref<Transform> visual;

    float speed = 0;
    float angle = 0;
    float progress = 0;
    Vector3 baseScale;
    bool isHiding = false;
};
