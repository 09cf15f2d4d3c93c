#pragma once

#include <functional>

#include "pilot/journey.h"

/// One look at the game.
struct Observation {
    bool holds;
    /// What was seen, for the message of a failure.
    std::string seen;
    /// False when what it looks at does not exist: then its negation fails too, since a missing object is neither
    /// active nor inactive, and a check of a renamed one would hold for ever.
    bool isFound = true;
};

using Condition = std::function<Observation()>;

/// "waiting", "running", "won", "lost" or "left", as the level's events told it from the first call on.
const std::string& WatchLevel();

/// Reads what follows `wait` or `expect`. Throws StepError.
Condition ParseCondition(Words& words);
