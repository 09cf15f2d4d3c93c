#pragma once

#include <tuple>

#include "platform/desktop/gl/gl_object.h"
#include "platform/desktop/gl/shader_source.h"
#include "platform/graphics/material.h"

/// One pass of a shader, linked, and the way from a material's values to its uniforms.
class GlProgram {
public:
    /// Throws std::runtime_error with the file and line of what is wrong.
    GlProgram(const ShaderSource& source, int pass, bool hasMainTexture, std::uint32_t fixedOn = 0);

    /// `mainTexture` stands in for the material's.
    void Use(const Material& material, const Texture* mainTexture) const;
    /// Otherwise the material's colour goes into each object's tint, where it does not break a batch.
    bool HasColorUniform() const { return hasColorUniform; }
    /// Whether it reads what only whole meshes have: normals or second texture coordinates.
    bool NeedsMesh() const { return needsMesh; }

private:
    enum class Feed { Numbers, Matrix, Keyword, Lod, Sampler, TextureTransform, TexelSize, TextureBias };

    struct Uniform {
        Feed feed;
        /// The name of the value, keyword or texture that it shows.
        std::string property;
        int location;
        unsigned type;
        Vector4 fallback;
        int unit = 0;
        /// For a sampler, the material's number that has it read its picture from the full size alone.
        std::string fullSizeProperty;
    };

    void ListUniforms(const ShaderSource& source);
    static std::pair<Feed, std::string> Classify(const std::string& name, unsigned type);
    static void Set(const Uniform& uniform, const Material& material, const Texture* mainTexture);
    static void SetFromTexture(const Uniform& uniform, const TextureSlot* slot, const Texture* standIn,
                               float fullSize = 0);

    GlObject program{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;
    bool hasColorUniform = false;
    bool needsMesh = false;
};

/// The programs of one shader file, each compiled when it is first asked for.
class GlShader : public GlResource {
public:
    static GlShader& Of(const Shader& shader) { return MirrorOf<GlShader>(shader); }

    void Upload(const Shader& shader);
    int GetPassCount() const { return source.GetPassCount(); }
    const std::string& GetName() const { return name; }
    bool FadesWithTint() const { return source.FadesWithTint(); }
    bool IsPlainPicture() const { return source.IsPlainPicture(); }
    const std::vector<std::string>& GetFixedKeywords() const { return source.GetFixedKeywords(); }
    /// A broken shader is logged once, and gives a program that draws magenta. The material's keywords, and the
    /// global ones, choose among the programs of a shader that fixes some.
    const GlProgram& GetProgram(int pass, bool hasMainTexture, const Material* material = nullptr);

private:
    GlProgram Build(int pass, bool hasMainTexture, std::uint32_t fixedOn);
    std::uint32_t FixedKeywordsOf(const Material* material) const;

    ShaderSource source;
    std::string name;
    std::map<std::tuple<int, bool, std::uint32_t>, GlProgram> programs;
    bool isBroken = false;
};
