#pragma once

#include "platform/scripting.h"

/// Removes scenery once the scrolling camera has left it behind. Arenas, which do not scroll, keep it.
class ScrollCull : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// Distance steps that the camera may run past the object.
    int cullMargin = 8;
};
