#pragma once

#include <utility>

#include "platform/graphics/render_texture.h"
#include "platform/scene/script.h"

/// A script beside a camera that reworks its picture while enabled. Several run in the order of the components.
class ImageEffect : public Script {
public:
    /// Must fill `destination`, usually with Graphics::Blit; null is the screen.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
    /// Called once, the first time its camera draws while the effect is switched off, with pictures of the sizes that
    /// it will be given: the moment to make its textures and draw once through its materials, so that the frame in
    /// which it is first switched on does not wait for programs to be built. What it draws into `scratch` is dropped.
    virtual void WarmUp(RenderTexture& /*source*/, RenderTexture& /*scratch*/) {}

    /// Whether WarmUp is still to be called, and from now on not.
    bool TakeWarmUpDue() { return std::exchange(isWarmUpDue, false); }

private:
    bool isWarmUpDue = true;
};
