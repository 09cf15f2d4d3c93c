#pragma once

#include "platform/scripting.h"

/// What the tall-screen layouts share: each gives a share of the height that a screen narrower than 3:4 adds to the
/// menus' view to whatever it lays out, when it is enabled and again whenever the screen turns or changes its size.
class TallScreenLayout : public Script {
public:
    /// How much taller than at 3:4 the menus' view is, in its units; 0 on a wider screen.
    static float GetAddedHeight();

    void Describe(Schema& schema) override;
    /// Lays its parts out again for the screen as it is now, from how they were at 3:4.
    virtual void Fit() = 0;

protected:
    explicit TallScreenLayout(float share) : share(share) {}
    void OnEnable() override;
    /// This layout's share of the added height.
    float GetGrowth() const { return share * GetAddedHeight(); }

private:
    float share;
};
