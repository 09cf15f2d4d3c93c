#pragma once

#include "foundation/singleton_behaviour.h"

/// Draws the game at a very low resolution, as the bonus form of one card asks.
class PixelRenderMode : public SingletonBehaviour<PixelRenderMode> {
public:
    /// May repeat false while the mode is off.
    static inline Event<bool> OnModeChanged;

    static bool IsActive() { return isActive; }

private:
    static inline bool isActive = false;
};
