#pragma once

#include "platform/scripting.h"

class Rigidbody;

/// Pushes two bodies along their level headings, one with each input axis, and draws the pushes.
class ThrusterTestRig : public Script {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

protected:
    void FixedUpdate() override;

private:
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;
    float pushStrength = 0;
};
