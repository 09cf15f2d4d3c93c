#pragma once

#include "platform/scripting.h"

/// Destroys its object unless the quality preset's id lies in a range, ends included.
class QualityRangeGate : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;

private:
    int minimumPresetId = 0;
    int maximumPresetId = 4;
};
