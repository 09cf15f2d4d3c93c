#pragma once

#include <optional>

#include "platform/desktop/gl/gl_object.h"
#include "platform/graphics/render_texture.h"

class GlTexture : public GlResource {
public:
    static GlTexture& Of(const Texture& texture) { return MirrorOf<GlTexture>(texture); }
    /// Makes the texture readable on a unit, with its present sampling settings.
    static void Bind(const Texture& texture, int unit) { Bind(texture, unit, texture.filterMode); }
    /// With a filter of the draw's own in place of the texture's.
    static void Bind(const Texture& texture, int unit, FilterMode filter);

    void Upload(const Texture& source);
    /// Render textures only.
    unsigned GetFramebuffer() const { return framebuffer; }

private:
    void UploadPixels(const Texture2D& source);
    void Allocate(const RenderTexture& source);
    void SetSampling(FilterMode filter, TextureWrapMode wrap);

    GlObject texture{GlObject::Kind::Texture};
    GlObject framebuffer;
    GlObject depth;
    bool hasMipMaps = false;
    /// Whether the texture has storage of fixed size, which a changed picture cannot reuse.
    bool hasStorage = false;
    std::optional<std::pair<FilterMode, TextureWrapMode>> sampling;
};
