/*
 * Builds materials from content and holds the rules for their drawing state. Read starts from a
 * copy of the `base` material or from a new one, applies `blend`, and hands each other entry to
 * ReadEntry. That tries the state fields first, then `keywords`, and leaves what remains to
 * ReadProperty as a value for the shader.
 */
#include "platform/graphics/material.h"

#include "platform/graphics/graphics_device.h"

namespace {

template <class T>
T ReadAs(const ContentNode& node) {
    T value{};
    FieldCodec<T>::Read(value, node, {});
    return value;
}

/// A texture that is written out in full.
struct TextureEntry {
    void Describe(Schema& schema) {
        schema.Field("texture", slot.texture);
        schema.Field("scale", slot.scale);
        schema.Field("offset", slot.offset);
        schema.Field("wrap", wrap);
        schema.Field("filter", filter);
    }

    TextureSlot slot;
    std::optional<TextureWrapMode> wrap;
    std::optional<FilterMode> filter;
};

void ReadTexture(const ContentNode& entry, Material& material) {
    const std::string& name = entry.GetKey();
    if (!entry.IsMap()) return material.SetTexture(name, ReadAs<Shared<Texture>>(entry));

    // Starts from what the material has already, so that an entry with nothing but a `scale` keeps
    // the texture and offset that came from a base.
    TextureEntry read{{material.GetTexture(name), material.GetTextureScale(name), material.GetTextureOffset(name)}};
    FieldCodec<TextureEntry>::Read(read, entry, {});
    if (const Shared<Texture>& texture = read.slot.texture) {
        // Wrap and filter are set on the texture itself, not in the material's slot, so they
        // change for everything that shares this texture.
        texture->wrapMode = read.wrap.value_or(texture->wrapMode);
        texture->filterMode = read.filter.value_or(texture->filterMode);
    }
    material.SetTexture(name, read.slot.texture);
    material.SetTextureScale(name, read.slot.scale);
    material.SetTextureOffset(name, read.slot.offset);
}

/// The name and shape of a value tell its type.
void ReadProperty(const ContentNode& entry, Material& material) {
    const std::string& name = entry.GetKey();
    const std::string text = entry.IsScalar() ? entry.AsText() : "";
    // The order of these tests matters: [1, 0, 0, 1] is a colour under "tintColor" but a vector
    // under "tint", and what is no colour, list or number is read as a texture.
    if (name == Material::colorProperty || name.ends_with("Color") || text.starts_with('#')) {
        material.SetColor(name, ReadAs<Color>(entry));
    } else if (entry.IsList()) {
        auto numbers = ReadAs<List<float>>(entry);
        if (numbers.Count() < 2 || numbers.Count() > 4) entry.Fail("expected 2 to 4 numbers");
        // Fills up with zeros: [2, 3] becomes (2, 3, 0, 0).
        numbers.resize(4);
        material.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    } else if (const std::optional<float> number = Text::ParseFloat(text)) {
        material.SetFloat(name, *number);
    } else {
        ReadTexture(entry, material);
    }
}

// The first factor scales the colour being drawn, the second the colour already there. With Alpha,
// a source alpha of 0.25 gives a quarter of the new colour and three quarters of the old.
std::pair<BlendFactor, BlendFactor> GetFactors(BlendMode mode) {
    using enum BlendFactor;
    switch (mode) {
        case BlendMode::Alpha: return {SrcAlpha, OneMinusSrcAlpha};
        case BlendMode::Premultiplied: return {One, OneMinusSrcAlpha};
        case BlendMode::Additive: return {SrcAlpha, One};
        case BlendMode::Multiply: return {DstColor, Zero};
        case BlendMode::Opaque: break;
    }
    return {One, Zero};
}

}  // namespace

Material::Material(Shared<Shader> shader, BlendMode blend) : shader(std::move(shader)) {
    SetColor(Color::white);
    SetMainTexture(nullptr);
    SetBlendMode(blend);
}

Shared<Material> Material::LoadFile(const std::filesystem::path& file) { return Read(ContentNode::ParseFile(file)); }

Shared<Material> Material::Read(const ContentNode& map) {
    const ContentNode* base = map.Find("base");
    const Shared<Material> original = base ? ReadAs<Shared<Material>>(*base) : nullptr;
    // A copy, so that the entries read below leave the base as it is for its other users.
    const auto material = std::make_shared<Material>(original ? *original : Material());
    // The blend mode brings defaults that the other entries may change, wherever they stand.
    const ContentNode* blend = map.Find("blend");
    if (blend) material->SetBlendMode(ReadAs<BlendMode>(*blend));
    for (const ContentNode& entry : map.AsMap()) {
        if (&entry != base && &entry != blend) material->ReadEntry(entry);
    }
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->Prepare(material);
    return material;
}

Shared<Material> Material::MakeStandIn() {
    constexpr Color standInGrey{0.45f, 0.47f, 0.5f, 1};
    auto standIn = std::make_shared<Material>(Shader::Find("lit"));
    standIn->SetColor(standInGrey);
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->Prepare(standIn);
    return standIn;
}

void Material::ReadEntry(const ContentNode& entry) {
    // The schema refers to this material's own members, so a field that is found is written
    // straight into them. These names are therefore taken: a shader value called "queue" or "cull"
    // cannot be set from content.
    Schema state;
    state.Field("shader", shader);
    state.Field("sourceBlend", sourceBlend);
    state.Field("destinationBlend", destinationBlend);
    state.Field("cull", cull);
    state.Field("depthWrite", depthWrite);
    state.Field("depthTest", depthTest);
    state.Field("queue", renderQueue);

    if (const Schema::FieldEntry* field = state.FindField(entry.GetKey())) {
        field->type->read(field->value, entry, {});
    } else if (entry.GetKey() == "keywords") {
        for (const ContentNode& keyword : entry.AsList()) EnableKeyword(keyword.AsText());
    } else {
        ReadProperty(entry, *this);
    }
}

bool Material::HasProperty(std::string_view name) const {
    return FindValue(name) || (shader && shader->HasUniform(name));
}

void Material::SetBlendMode(BlendMode mode) {
    std::tie(sourceBlend, destinationBlend) = GetFactors(mode);
    // IsBlended looks at the factors, so they must be set first. Blended surfaces write no depth,
    // since they would otherwise hide things behind them that are drawn later. Each call
    // overwrites earlier choices of `depthWrite` and `cull`.
    depthWrite = !IsBlended();
    cull = IsBlended() ? CullMode::Off : CullMode::Back;
}

int Material::GetRenderQueue() const {
    // Without a queue of its own the material is sorted by its factors at each call, so a change
    // of blend mode also moves it between 2000 and 3000.
    if (renderQueue >= 0) return renderQueue;
    return IsBlended() ? RenderQueue::transparent : RenderQueue::geometry;
}

void FieldCodec<Shared<Material>>::Read(Shared<Material>& value, const ContentNode& node, const ReadContext&) {
    value = node.IsMap() ? Material::Read(node)
                         : std::static_pointer_cast<Material>(Resources::Read(AssetKind::Of<Material>(), node));
}
