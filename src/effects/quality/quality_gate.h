#pragma once

#include "platform/scripting.h"

/// Removes its object on devices whose quality preset has no optional effects.
class QualityGate : public Script {
protected:
    void Start() override;
};
