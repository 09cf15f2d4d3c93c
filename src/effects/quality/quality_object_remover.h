#pragma once

#include "platform/scripting.h"

/// Removes the objects of the listed components on devices whose quality preset has no decorations.
class QualityObjectRemover : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    List<Ref<Component>> objects;
};
