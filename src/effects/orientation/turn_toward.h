#pragma once

#include "platform/scripting.h"

/// Keeps another object facing this one.
class TurnToward : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    Ref<Transform> turner;
};
