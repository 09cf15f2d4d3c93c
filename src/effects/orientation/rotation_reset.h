#pragma once

#include "platform/scripting.h"

/// Straightens its object when it starts, and can turn it back as it was.
class RotationReset : public Script {
public:
    void Describe(Schema& schema) override;
    void RestoreRotation() { GetTransform().SetRotation(savedRotation); }

protected:
    void Start() override;

private:
    Quaternion savedRotation;
};
