#pragma once

#include <functional>

#include "pilot/journey.h"

/// One look at the game.
struct Observation {
    bool holds;
    /// What was seen, for the message of a failure.
    std::string seen;
};

using Condition = std::function<Observation()>;

/// Reads what follows `wait` or `expect`. Throws StepError.
Condition ParseCondition(Words& words);
