#pragma once

#include "platform/graphics/image_effect.h"

class Texture;

/// Makes its camera show a texture in place of the scene, where the device has image effects.
class FixedImageEffect : public ImageEffect {
public:
    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

protected:
    void Start() override;

private:
    Shared<Texture> texture;
};
