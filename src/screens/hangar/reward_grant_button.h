#pragma once

#include "platform/scripting.h"

/// Claims a reward.
class RewardGrantButton {
public:
    static inline Event<> OnPressed;
};
