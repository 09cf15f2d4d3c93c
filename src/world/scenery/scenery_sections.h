#pragma once

#include "platform/scripting.h"

/// Cuts a level's scenery into sections along the flight axis.
class ScenerySections : public Script {
public:
    void Describe(Schema& schema) override;

    /// The depth from the first section to the last looping one. Throws when either list is empty.
    float GetSpan() const { return loopSections.back()->GetPosition().z - sections.front()->GetPosition().z; }

private:
    List<Ref<Transform>> sections;
    List<Ref<Transform>> loopSections;
};
