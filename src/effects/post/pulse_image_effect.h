#pragma once

#include "platform/graphics/image_effect.h"
#include "platform/scripting.h"

class Material;

/// Smears the picture outward from its centre. CameraShake enables it for the length of a pulse.
class PulseImageEffect : public ImageEffect {
public:
    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    /// 0 leaves the picture alone; 1 is a heavy blow.
    float strength = 0;

private:
    Shared<Material> material;
};
