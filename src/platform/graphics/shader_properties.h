#pragma once

#include <variant>

#include "platform/graphics/texture.h"

/// A texture and the part of it that is shown: a shader samples at uv x scale + offset.
struct TextureSlot {
    /// Null reads as white.
    Shared<Texture> texture;
    Vector2 scale = Vector2::one;
    Vector2 offset;
};

/// Named values and keywords for a shader. Reading a value that is absent, or of another type, gives zeros, the
/// identity or null. Colours and vectors are one type.
class ShaderProperties {
public:
    using Value = std::variant<float, Vector4, Matrix4x4, TextureSlot>;
    struct Entry {
        std::string name;
        Value value;
    };

    float GetFloat(std::string_view name) const { return Get<float>(name); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const { return Get<Vector4>(name); }
    Matrix4x4 GetMatrix(std::string_view name) const { return Get<Matrix4x4>(name); }
    Shared<Texture> GetTexture(std::string_view name) const { return Get<TextureSlot>(name).texture; }
    Vector2 GetTextureOffset(std::string_view name) const { return Get<TextureSlot>(name).offset; }
    Vector2 GetTextureScale(std::string_view name) const { return Get<TextureSlot>(name).scale; }

    void SetFloat(std::string_view name, float value) { Edit<float>(name) = value; }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vector4 value) { Edit<Vector4>(name) = value; }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Edit<Matrix4x4>(name) = value; }
    void SetTexture(std::string_view name, Shared<Texture> value) {
        Edit<TextureSlot>(name).texture = std::move(value);
    }
    void SetTextureOffset(std::string_view name, Vector2 value) { Edit<TextureSlot>(name).offset = value; }
    void SetTextureScale(std::string_view name, Vector2 value) { Edit<TextureSlot>(name).scale = value; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    /// Null when absent.
    const Value* FindValue(std::string_view name) const;
    const std::vector<Entry>& GetValues() const { return values; }
    /// Sorted.
    const std::vector<std::string>& GetKeywords() const { return keywords; }

private:
    template <class T>
    T Get(std::string_view name) const {
        const T* value = std::get_if<T>(FindValue(name));
        return value ? *value : T{};
    }
    template <class T>
    T& Edit(std::string_view name) {
        Value& value = FindOrAdd(name);
        return std::holds_alternative<T>(value) ? std::get<T>(value) : value.emplace<T>();
    }
    Value& FindOrAdd(std::string_view name);

    std::vector<Entry> values;
    std::vector<std::string> keywords;
};
