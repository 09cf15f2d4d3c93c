#pragma once

#include "platform/desktop/gl/gl_object.h"
#include "platform/desktop/gl/view.h"
#include "platform/graphics/render_texture.h"

/// What scripts know as the screen: an anti-aliased picture of its own size, which is stretched over the window, or,
/// where the window would show it pixel for pixel and it has a single sample, the window itself.
class GlCanvas {
public:
    /// A `samples` of 0 is no anti-aliasing.
    explicit GlCanvas(int samples);

    /// Follows the size of the screen, with `scale` pixels to each of the screen's as far as the GPU allows. `window`
    /// is the window's whole surface and `shown` where the screen lies in it.
    void Fit(float scale, const PixelRect& window, const PixelRect& shown);
    /// Whether the canvas is the window's own picture, which then needs no copying.
    bool IsWindow() const { return !picture; }

    /// The target, or the canvas when that is null.
    Surface GetSurface(const RenderTexture* target) const;
    /// A part of the same, in the pixels that scripts know.
    Surface GetSurface(const RenderTexture* target, const Rect& pixels) const;
    /// The same again, in a form that can be copied and read.
    Surface Resolve(const RenderTexture* target, const Rect& pixels) const;
    /// Stretches a part of the target over `destination`. The screen is opaque.
    void Read(const RenderTexture* target, const Rect& pixels, Texture2D& destination) const;

private:
    void AllocateSamples();

    int samples;
    int maxSide = 0;
    bool windowHasDepth = false;
    int width = 0;
    int height = 0;
    /// None while the canvas is the window.
    std::unique_ptr<RenderTexture> picture;
    GlObject sampledFramebuffer;
    GlObject sampledColor;
    GlObject sampledDepth;
};
