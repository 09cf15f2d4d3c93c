#pragma once

#include "platform/graphics/render_texture.h"
#include "platform/scene/script.h"

/// A script beside a camera that reworks its picture while enabled. Several run in the order of the components.
class ImageEffect : public Script {
public:
    /// Must fill `destination`, usually with Graphics::Blit; null is the screen.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};
