#pragma once

#include "platform/scripting.h"

class Rigidbody;

/// Flies a rigid body about with the arrow keys, Q and E, and Space to lift, for trying out forces.
class RigidbodyTestController : public Script {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

protected:
    void Start() override;
    void Update() override;

private:
    float liftThrust = 0;
    float turnTorque = 0;
    float moveThrust = 0;

    Ref<Rigidbody> body;
};
