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

/// "waiting", "running", "won", "lost" or "left", as the level's events told it from the first call on.
const std::string& WatchLevel();

/// Reads what follows `wait` or `expect`. Throws StepError.
Condition ParseCondition(Words& words);
