#pragma once

#include "platform/scripting.h"

class Rigidbody;

/// Twists its body about its own up axis, for a while or for good.
class TorqueSpinner : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    void StopSpinning() { SetEnabled(false); }

    float torque = 0;
    /// Seconds; 0 spins for good.
    float duration = 0;

    Ref<Rigidbody> body;
};
