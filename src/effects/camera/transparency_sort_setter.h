#pragma once

#include "platform/graphics/camera.h"
#include "platform/scripting.h"

/// Sets how the camera beside it orders blended things, once it starts.
class TransparencySortSetter : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    TransparencySortMode sortMode = TransparencySortMode::Default;
};
