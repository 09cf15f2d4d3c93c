#pragma once

#include "platform/scripting.h"

/// Runs one level from its start to its results.
class LevelManager : public Script {
public:
    /// The level was won.
    static inline Event<> OnResultsSaved;
    /// The run was lost.
    static inline Event<> OnLevelCompleted;
};
