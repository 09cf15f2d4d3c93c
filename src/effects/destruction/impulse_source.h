#pragma once

#include "platform/scripting.h"

/// Sets off an explosion impulse where it starts.
class ImpulseSource : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    static constexpr int noImpulse = 5;

    int level = noImpulse;
};
