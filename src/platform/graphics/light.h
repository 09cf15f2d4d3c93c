#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

/// A sun that shines along its object's +z.
class Light : public Component {
public:
    /// The brightest enabled light, which is the one that shaders see.
    static Ref<Light> GetMain();

    void Describe(Schema& schema) override;

    Color color;
    float intensity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
