#pragma once

#include "platform/scripting.h"

/// Turns its object steadily. Speeds are local Euler degrees per second.
class Rotator : public Script {
public:
    void Describe(Schema& schema) override;

    void SetSpeed(Vector3 value);
    /// Takes the first three values.
    void SetSpeedFromValues(const List<float>& values) { SetSpeed({values[0], values[1], values[2]}); }
    void BlendSpeed(Vector3 from, Vector3 to, float duration);
    Vector3 GetSpeed() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Turn(float seconds);

    /// During a blend, the speed it ends at.
    Vector3 speed;
    /// Instead of spinning, the object turns once by a random share of `speed` and stays so.
    bool randomStart = false;
    Vector3 blendFrom;
    /// 0 when there is no blend.
    float blendDuration = 0;
    float elapsed = 0;
};
