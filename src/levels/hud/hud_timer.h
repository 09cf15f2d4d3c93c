#pragma once

#include "platform/scripting.h"

/// The countdown of a timed level.
class HudTimer : public Script {
public:
    /// Time runs low; carries the threshold, in seconds.
    static inline Event<int> OnTimerEvent2;
};
