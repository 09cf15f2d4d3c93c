#pragma once

#include "platform/scripting.h"

/// Faces a target, rolled so that its up is square to both its forward and a reference object's right.
class LookAtWithReferenceRoll : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    Ref<Transform> target;
    Ref<Transform> reference;
};
