#pragma once

#include "platform/scripting.h"

/// Lets an animation event or an action list shake the gameplay camera as a large kill does.
class ShakeTrigger : public Script {
public:
    void Describe(Schema& schema) override;

    void Shake();
};
