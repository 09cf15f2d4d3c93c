#include "platform/desktop/gl/gl_texture.h"

#include <bit>
#include <optional>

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

/// How many of its largest levels a picture leaves out under the quality's texture limit.
int CountLeftOut(const Texture2D& source) {
    int leftOut = 0;
    for (int side = std::max(source.GetWidth(), source.GetHeight());
         source.HasMipMaps() && leftOut < QualitySettings::masterTextureLimit && side > smallestLimitedSide; side /= 2)
        ++leftOut;
    return leftOut;
}

/// A picture whose pixels are not in memory is read from its file a few rows at a time, where the file allows: its
/// largest level goes to the device run by run unless it is left out, and the next is made on the way. Nothing when
/// the file must be decoded whole.
std::optional<MipLevel> ReadFromFile(const Texture2D& source, bool isLargestKept, bool isNextWanted) {
    LevelsFromRows::Upload upload;
    if (isLargestKept) {
        upload = [&](int bottom, int rowCount, std::span<const std::uint8_t> bytes) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, source.GetWidth(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                            bytes.data());
        };
    }
    LevelsFromRows levels(source.GetWidth(), source.GetHeight(), std::move(upload), isNextWanted);
    if (!source.ReadRowsForDevice([&](std::span<const std::uint8_t> row) { levels.Take(row); })) return std::nullopt;
    return levels.Finish();
}

/// The device's storage is made for all levels at once: given one level at a time, a driver may hold the largest twice
/// while it moves it into storage for the rest. The largest level's pixels are never whole beside the device's copy
/// when they can be read from the file by rows, nor at all when the texture limit leaves it out.
void UploadColors(const Texture2D& source) {
    const int leftOut = CountLeftOut(source);
    const int width = std::max(source.GetWidth() >> leftOut, 1);
    const int height = std::max(source.GetHeight() >> leftOut, 1);
    const int levels = source.HasMipMaps() ? CountLevels(width, height) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    // The level that `level` holds, counted from the picture's own size.
    int held = 1;
    std::optional<MipLevel> level = ReadFromFile(source, leftOut == 0, leftOut > 0 || levels > 1);
    if (!level) {
        level = MipLevel{source.GetWidth(), source.GetHeight(), source.TakeBytesForDevice()};
        held = 0;
    }
    for (; held < leftOut; ++held) level = level->Halved();
    for (int index = held - leftOut; index < levels; ++index) {
        level->BleedColors();
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level->width, level->height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level->bytes.data());
        if (index + 1 < levels) level = level->Halved();
    }
}

GLint MinificationFilter(FilterMode filter, bool hasMipMaps) {
    if (filter == FilterMode::Point) return hasMipMaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (filter == FilterMode::FullSizePoint) return GL_NEAREST;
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
    const bool isNearest = filter == FilterMode::Point || filter == FilterMode::FullSizePoint;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isNearest ? GL_NEAREST : GL_LINEAR);
}
