#pragma once

#include "platform/scripting.h"

/// Counts up the score of a run.
class ResultsScreen {
public:
    /// The count begins.
    static inline Event<> OnShown;
};
