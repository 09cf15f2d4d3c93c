#pragma once

#include "platform/scripting.h"

/// The card album.
class Carousel : public Script {
public:
    /// Carries true to hide.
    static inline Event<bool> OnFadeSignal;
};
