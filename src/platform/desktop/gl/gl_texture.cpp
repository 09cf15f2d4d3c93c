#include "platform/desktop/gl/gl_texture.h"

#include <bit>

#include <GLES3/gl3.h>

#include "platform/core/first_use.h"
#include "platform/desktop/gl/mip_level.h"
#include "platform/graphics/quality_settings.h"

namespace {

/// Down to one pixel.
int CountLevels(int width, int height) { return std::bit_width(static_cast<unsigned>(std::max(width, height))); }

/// A picture with smaller levels leaves out as many of its largest as the quality asks, but for those that are no
/// larger than this on their longer side: small sprites such as sparks are drawn at about their own size, where half
/// would blur a star into a blob, and together they hold little memory.
constexpr int smallestLimitedSide = 256;

/// The device's storage is made for all levels at once: given one level at a time, a driver may hold the largest twice
/// while it moves it into storage for the rest.
void UploadColors(const Texture2D& source) {
    MipLevel level{source.GetWidth(), source.GetHeight(), source.TakeBytesForDevice()};
    for (int skipped = 0; source.HasMipMaps() && skipped < QualitySettings::masterTextureLimit; ++skipped) {
        if (std::max(level.width, level.height) <= smallestLimitedSide) break;
        level = level.Halved();
    }
    const int levels = source.HasMipMaps() ? CountLevels(level.width, level.height) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, level.width, level.height);
    for (int index = 0; index < levels; ++index) {
        level.BleedColors();
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.bytes.data());
        if (index + 1 < levels) level = level.Halved();
    }
}

GLint MinificationFilter(FilterMode filter, bool hasMipMaps) {
    if (filter == FilterMode::Point) return hasMipMaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!hasMipMaps || filter == FilterMode::FullSizeBilinear) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

void GlTexture::Bind(const Texture& texture, int unit, FilterMode filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GlTexture& mirror = Of(texture);
    glBindTexture(GL_TEXTURE_2D, mirror.texture);
    mirror.SetSampling(filter, texture.wrapMode);
}

void GlTexture::Upload(const Texture& source) {
    const FirstUse::Span span(FirstUse::Kind::Texture, [&] {
        return Text::Format("{0} {1}x{2}", source.GetName().empty() ? "(unnamed)" : source.GetName(), source.GetWidth(),
                            source.GetHeight());
    });
    glBindTexture(GL_TEXTURE_2D, texture);
    sampling.reset();
    if (const auto* picture = dynamic_cast<const Texture2D*>(&source)) {
        UploadPixels(*picture);
    } else {
        Allocate(dynamic_cast<const RenderTexture&>(source));
    }
}

void GlTexture::UploadPixels(const Texture2D& source) {
    hasMipMaps = source.HasMipMaps();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (source.GetFormat() == TextureFormat::RGBA32) {
        // Storage made for all levels is fixed, so a changed picture goes into a new texture.
        if (std::exchange(hasStorage, true)) {
            texture = GlObject(GlObject::Kind::Texture);
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        UploadColors(source);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, source.GetWidth(), source.GetHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     source.TakeBytesForDevice().data());
        if (hasMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlTexture::Allocate(const RenderTexture& source) {
    const bool isShallow = source.GetFormat() == RenderTextureFormat::RGB565;
    glTexImage2D(GL_TEXTURE_2D, 0, isShallow ? GL_RGB565 : GL_RGBA8, source.GetWidth(), source.GetHeight(), 0,
                 isShallow ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    // A texture may be first met in the middle of drawing into another.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (source.GetDepthBits() > 0) {
        depth = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, source.GetWidth(), source.GetHeight());
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
}

void GlTexture::SetSampling(FilterMode filter, TextureWrapMode wrap) {
    if (sampling == std::pair(filter, wrap)) return;
    sampling = {filter, wrap};
    const GLint edge = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinificationFilter(filter, hasMipMaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
}
