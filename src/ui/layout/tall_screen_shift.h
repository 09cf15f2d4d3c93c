#pragma once

#include "ui/layout/tall_screen_layout.h"

/// Moves its object up by its share of the height that a screen narrower than 3:4 adds to the menus' view, or down for
/// a negative share, so that the parts of something that `TallScreenFill` grows keep to its edges. It moves in the
/// parent's units: under the menus' camera the share is of their added height, and under another camera it is the
/// distance in that camera's units for each of the menus' units added.
class TallScreenShift : public TallScreenLayout {
public:
    TallScreenShift() : TallScreenLayout(0) {}
    void Fit() override;

protected:
    void Awake() override;

private:
    /// As it was at 3:4.
    Vector3 place;
};
