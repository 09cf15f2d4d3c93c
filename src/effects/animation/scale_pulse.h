#pragma once

#include "platform/scripting.h"

/// Runs the local scale once along a curve between two values.
class ScalePulse : public Script {
public:
    void Describe(Schema& schema) override;

    void Play() { Rewind(true); }
    /// Goes back to the start of the curve.
    void Stop() { Rewind(false); }
    void Apply();

protected:
    void Start() override;
    void Update() override;

private:
    void Rewind(bool play);

    Vector3 fromScale = Vector3::one;
    Vector3 toScale = Vector3::one;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    bool playOnStart = true;

    bool isPlaying = false;
    float time = 0;
};
