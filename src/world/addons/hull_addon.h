#pragma once

#include "platform/scripting.h"

struct HullAddonLevel {
    float value = 1;

    void Describe(Schema& schema);
};

/// Turns the level of the hull upgrade into the ship's maximum health.
class HullAddon : public Script {
public:
    void Describe(Schema& schema) override;
    void SetLevel(int level);
    float GetValue() const { return value; }

private:
    List<HullAddonLevel> levels;
    float value = 1;
};
