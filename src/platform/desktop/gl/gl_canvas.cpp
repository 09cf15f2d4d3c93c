/*
 * Holds the picture that stands for the screen and hands out surfaces to draw on, copy or read.
 * Fit decides on the size and on where drawing goes: the window, a render texture, or multisampled
 * buffers with a render texture beside them. It has to run before the canvas is used, as the other
 * methods rely on the size and buffers it sets. With samples, the render texture holds the drawn
 * pixels only after Resolve has copied them.
 */
#include "platform/desktop/gl/gl_canvas.h"

#include <GLES3/gl3.h>

#include "platform/desktop/gl/gl_painter.h"
#include "platform/desktop/gl/gl_texture.h"
#include "platform/graphics/screen.h"

namespace {

int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Asks the window's own framebuffer, numbered 0, and leaves it bound.
bool WindowHasDepth() {
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits > 0;
}

}  // namespace

// Needs a current GL context, as the limits are asked of the driver.
GlCanvas::GlCanvas(int samples)
    : samples(std::min(samples, Limit(GL_MAX_SAMPLES))),
      maxSide(std::min({Limit(GL_MAX_RENDERBUFFER_SIZE), Limit(GL_MAX_TEXTURE_SIZE), 8192})),
      windowHasDepth(WindowHasDepth()) {}

// Drawing into the window saves copying every pixel into it once a frame, which a software renderer does on the CPU.
void GlCanvas::Fit(float scale, const PixelRect& window, const PixelRect& shown) {
    // At least 1, since a picture cannot have an empty side. Each side is limited by itself: with
    // a limit of 8192 and a scale of 5, 1920 by 1080 becomes 8192 by 5400.
    const auto side = [&](int pixels) { return std::clamp(Mathf::RoundToInt(pixels * scale), 1, maxSide); };
    const int newWidth = side(Screen::GetWidth()), newHeight = side(Screen::GetHeight());
    const bool isWindow =
        samples == 0 && windowHasDepth && shown == window && window == PixelRect{0, 0, newWidth, newHeight};
    // Before the first call the width is 0, which no clamped side equals, so that call always gets
    // through.
    if (newWidth == width && newHeight == height && isWindow == IsWindow()) return;
    width = newWidth;
    height = newHeight;
    // With samples, depth is tested in the multisampled buffers, and the picture needs none of its
    // own.
    picture = isWindow ? nullptr : std::make_unique<RenderTexture>(width, height, samples > 0 ? 0 : 24);
    if (samples > 0) AllocateSamples();
}

Surface GlCanvas::GetSurface(const RenderTexture* target) const {
    if (target) return {GlTexture::Of(*target).GetFramebuffer(), {0, 0, target->GetWidth(), target->GetHeight()}};
    if (samples > 0) return {sampledFramebuffer, {0, 0, width, height}};
    return {picture ? GlTexture::Of(*picture).GetFramebuffer() : 0, {0, 0, width, height}};
}

Surface GlCanvas::GetSurface(const RenderTexture* target, const Rect& pixels) const {
    const Surface whole = GetSurface(target);
    const float scaleX = target ? 1 : float(whole.area.width) / Screen::GetWidth();
    const float scaleY = target ? 1 : float(whole.area.height) / Screen::GetHeight();
    // Edges are rounded, not sizes, so that neighbours still meet: at a scale of 1.5, an edge at 5
    // becomes 8 for the parts on both sides of it.
    const int left = Mathf::RoundToInt(pixels.x * scaleX), bottom = Mathf::RoundToInt(pixels.y * scaleY);
    const PixelRect area{left, bottom, std::max(Mathf::RoundToInt(pixels.GetMax().x * scaleX) - left, 0),
                         std::max(Mathf::RoundToInt(pixels.GetMax().y * scaleY) - bottom, 0)};
    return {whole.framebuffer, area, area == whole.area};
}

Surface GlCanvas::Resolve(const RenderTexture* target, const Rect& pixels) const {
    const Surface drawn = GetSurface(target, pixels);
    if (target || samples == 0) return drawn;
    // OpenGL ES cannot read pixels straight from a multisampled framebuffer, so the same area of
    // the picture receives them first.
    const Surface resolved{GlTexture::Of(*picture).GetFramebuffer(), drawn.area, drawn.isWhole};
    GlPainter::Copy(drawn, resolved);
    return resolved;
}

void GlCanvas::Read(const RenderTexture* target, const Rect& pixels, Texture2D& destination) const {
    // The copy has the destination's size, so the stretching is done before any pixel is read
    // back.
    const RenderTexture copy(destination.GetWidth(), destination.GetHeight());
    const Surface surface = GetSurface(&copy);
    GlPainter::Copy(Resolve(target, pixels), surface);
    const std::span<std::uint8_t> bytes = destination.GetBytes();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(0, 0, copy.GetWidth(), copy.GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    if (target) return;
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
}

// The size must be set before this runs. Colour and depth share one sample count, without which
// the framebuffer would be incomplete.
void GlCanvas::AllocateSamples() {
    sampledFramebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer);
    const auto attach = [&](GLenum attachment, GLenum format) {
        GlObject buffer(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    };
    sampledColor = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    sampledDepth = attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}
