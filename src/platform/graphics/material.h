#pragma once

#include "platform/assets/field_type.h"
#include "platform/graphics/shader.h"

enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Off, Front, Back };

/// Lower queues are drawn first. From `transparent` on, far things are drawn before near ones.
namespace RenderQueue {
inline constexpr int background = 1000, geometry = 2000, alphaTest = 2450, transparent = 3000, overlay = 4000;
}

/// A shader with its values and drawing state. Copy one with std::make_shared<Material>(original).
class Material : public Asset, public ShaderProperties {
public:
    static constexpr const char* folder = "materials";
    /// Every material has these two properties; the colour starts white.
    static constexpr std::string_view colorProperty = "color";
    static constexpr std::string_view mainTextureProperty = "mainTexture";

    explicit Material(Shared<Shader> shader = nullptr, BlendMode blend = BlendMode::Opaque);
    static Shared<Material> LoadFile(const std::filesystem::path& file);
    /// From a map as a material file holds it. Throws ContentError.
    static Shared<Material> Read(const ContentNode& map);
    /// Plain grey and lit, in place of a material file that cannot be read.
    static Shared<Material> MakeStandIn();

    using ShaderProperties::GetColor;
    using ShaderProperties::SetColor;
    Color GetColor() const { return GetColor(colorProperty); }
    void SetColor(Color value) { SetColor(colorProperty, value); }
    Shared<Texture> GetMainTexture() const { return GetTexture(mainTextureProperty); }
    void SetMainTexture(Shared<Texture> value) { SetTexture(mainTextureProperty, std::move(value)); }
    Vector2 GetMainTextureOffset() const { return GetTextureOffset(mainTextureProperty); }
    void SetMainTextureOffset(Vector2 value) { SetTextureOffset(mainTextureProperty, value); }
    Vector2 GetMainTextureScale() const { return GetTextureScale(mainTextureProperty); }
    void SetMainTextureScale(Vector2 value) { SetTextureScale(mainTextureProperty, value); }
    /// True when the material has a value of this name or its shader declares one.
    bool HasProperty(std::string_view name) const;

    /// Sets the factors, and the depth writing and culling that usually go with them.
    void SetBlendMode(BlendMode mode);
    bool IsBlended() const { return sourceBlend != BlendFactor::One || destinationBlend != BlendFactor::Zero; }
    int GetRenderQueue() const;
    /// -1 chooses the geometry or the transparent queue by the blend factors.
    void SetRenderQueue(int queue) { renderQueue = queue; }

    /// Null stands for "unlit": texture x vertex colour x colour.
    Shared<Shader> shader;
    BlendFactor sourceBlend = BlendFactor::One;
    BlendFactor destinationBlend = BlendFactor::Zero;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;

private:
    void ReadEntry(const ContentNode& entry);

    int renderQueue = -1;
};

/// Content names a material file or writes one in place.
template <>
struct FieldCodec<Shared<Material>> {
    static void Read(Shared<Material>& value, const ContentNode& node, const ReadContext& context);
    static void Copy(const Shared<Material>& from, Shared<Material>& to, const CloneMap&) { to = from; }
};
