#pragma once

#include "platform/scripting.h"

/// Keeps two objects facing each other.
class MutualLookAt : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    Ref<Transform> first;
    Ref<Transform> second;
};
