#pragma once

#include "platform/scripting.h"

/// Tells a developer how much lies below an object.
class HierarchyTools : public Script {
public:
    void Describe(Schema& schema) override;

    /// Counts the objects below, and their components other than transforms, inactive ones too.
    void LogStats();
};
