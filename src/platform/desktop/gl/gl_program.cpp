/*
 * Builds OpenGL programs from shader sources and feeds them a material's values. GlShader keeps
 * one program per pass, presence of a main texture and set of fixed keywords, and builds each when
 * it is first asked for. A new GlProgram lists its uniforms once and classes each by type and
 * name, so that Use can later fill them without asking the driver again. A source that fails to
 * build is logged and replaced by a magenta shader until the next Upload.
 */
#include "platform/desktop/gl/gl_program.h"

#include <GLES3/gl3.h>

#include "platform/core/debug.h"
#include "platform/core/first_use.h"
#include "platform/desktop/gl/gl_texture.h"
#include "platform/graphics/full_size_sampling.h"

namespace {

// It includes nothing, because the fault may be in an included file.
constexpr const char* magentaShader = R"(
#ifdef VERTEX
layout(std140) uniform Frame { mat4 worldToClip; };
layout(location = 0) in vec4 position;
layout(location = 6) in vec4 x;
layout(location = 7) in vec4 y;
layout(location = 8) in vec4 z;
void main() { gl_Position = worldToClip * vec4(position * mat3x4(x, y, z), 1.0); }
#else
out vec4 magenta;
void main() { magenta = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

/// Nothing when the step went well.
template <class GetStatus, class GetLog>
std::optional<std::string> FailureOf(GLuint object, GLenum step, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded) return std::nullopt;
    // OpenGL cuts a longer log to fit and ends it with a zero.
    char log[2048] = "";
    getLog(object, sizeof log, nullptr, log);
    return log;
}

std::optional<std::string> Attach(GLuint program, GLenum stage, const std::string& glsl) {
    const GLuint shader = glCreateShader(stage);
    const char* text = glsl.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    auto failure = FailureOf(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here: it lives on while attached, and goes with the
    // program.
    glDeleteShader(shader);
    return failure;
}

// The material's value wins over the global one. A value of another type counts as absent, so the
// global is then tried, and null means that neither has a `T`.
template <class T>
const T* FindValue(const Material& material, std::string_view name) {
    const T* own = std::get_if<T>(material.FindValue(name));
    return own ? own : std::get_if<T>(Shader::GetGlobals().FindValue(name));
}

// The uniform's own type decides how many components are used, and an integer is rounded. A type
// not listed is left unset.
void SetNumbers(GLint location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
        case GL_INT: return glUniform1i(location, Mathf::RoundToInt(value.x));
    }
}

}  // namespace

// Throws std::runtime_error with the explained log when a step fails. The `program` member is
// complete by then, so its destructor still deletes the OpenGL object.
GlProgram::GlProgram(const ShaderSource& source, int pass, bool hasMainTexture, std::uint32_t fixedOn) {
    using enum ShaderSource::Stage;
    const auto check = [&](const std::optional<std::string>& failure) {
        if (failure) throw std::runtime_error(source.Explain(*failure));
    };
    check(Attach(program, GL_VERTEX_SHADER, source.GetGlsl(Vertex, pass, hasMainTexture, fixedOn)));
    check(Attach(program, GL_FRAGMENT_SHADER, source.GetGlsl(Fragment, pass, hasMainTexture, fixedOn)));
    glLinkProgram(program);
    check(FailureOf(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog));

    // An attribute has a location only if the linked program really uses it, so merely declaring
    // one doesn't count.
    needsMesh = glGetAttribLocation(program, "vertexNormal") >= 0 || glGetAttribLocation(program, "vertexUv2") >= 0;
    ListUniforms(source);
}

void GlProgram::Use(const Material& material, const Texture* mainTexture) const {
    glUseProgram(program);
    for (const Uniform& uniform : uniforms) Set(uniform, material, mainTexture);
}

void GlProgram::ListUniforms(const ShaderSource& source) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, so this one must be it.
    glUseProgram(program);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        if (location < 0) continue;  // It is in the Frame block.

        const auto [feed, property] = Classify(name, type);
        // Every uniform records nextUnit, but it means something only for samplers, which alone
        // advance it: two samplers get units 0 and 1. The assignment to the sampler is made once
        // here, and Use then only binds textures to the units.
        uniforms.push_back({feed, property, location, type, source.GetDefault(name), nextUnit,
                            feed == Feed::Sampler ? FullSizePropertyOf(property) : std::string()});
        if (feed == Feed::Sampler) glUniform1i(location, nextUnit++);
        hasColorUniform |= property == Material::colorProperty;
    }
}

// The type decides first, then the name. "detailTextureTransform" gives TextureTransform for
// "detailTexture", while "slopeBias" stays a plain number because "slope" doesn't end in
// "Texture".
std::pair<GlProgram::Feed, std::string> GlProgram::Classify(const std::string& name, unsigned type) {
    if (type == GL_SAMPLER_2D) return {Feed::Sampler, name};
    if (type == GL_BOOL) return {Feed::Keyword, name};
    if (type == GL_FLOAT_MAT4) return {Feed::Matrix, name};
    if (name == "maximumLOD") return {Feed::Lod, name};
    constexpr std::pair<std::string_view, Feed> suffixes[] = {
        {"Transform", Feed::TextureTransform}, {"TexelSize", Feed::TexelSize}, {"Bias", Feed::TextureBias}};
    for (const auto& [suffix, feed] : suffixes) {
        if (!name.ends_with(suffix)) continue;
        const std::string texture = name.substr(0, name.size() - suffix.size());
        if (texture.ends_with("Texture")) return {feed, texture};
    }
    return {Feed::Numbers, name};
}

void GlProgram::Set(const Uniform& uniform, const Material& material, const Texture* mainTexture) {
    const std::string& name = uniform.property;
    switch (uniform.feed) {
        case Feed::Numbers: {
            const float* number = FindValue<float>(material, name);
            const Vector4* vector = number ? nullptr : FindValue<Vector4>(material, name);
            // A single float fills all four components, so 0.5 reaches a vec3 as (0.5, 0.5, 0.5).
            // With neither a float nor a vector, the default from the shader's source is used.
            const Vector4 value = number ? Vector4{1, 1, 1, 1} * *number : vector ? *vector : uniform.fallback;
            return SetNumbers(uniform.location, uniform.type, value);
        }
        case Feed::Matrix: {
            const Matrix4x4* found = FindValue<Matrix4x4>(material, name);
            const Matrix4x4 matrix = found ? *found : Matrix4x4{};
            return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix.columns[0].x);
        }
        case Feed::Keyword:
            return glUniform1i(uniform.location,
                               material.IsKeywordEnabled(name) || Shader::GetGlobals().IsKeywordEnabled(name));
        case Feed::Lod: {
            const int own = material.shader ? material.shader->maximumLOD : Shader::globalMaximumLOD;
            // The global limit can lower a shader's own but not raise it: 200 under a global 300
            // stays 200, and 400 becomes 300.
            return glUniform1i(uniform.location, std::min(own, Shader::globalMaximumLOD));
        }
        // The feeds that depend on a texture end here. The caller's main texture stands in only
        // for the main property; other textures come from the material or the globals.
        default: {
            const bool isMain = name == Material::mainTextureProperty;
            const bool isSampler = uniform.feed == Feed::Sampler;
            const float* fullSize = isSampler ? FindValue<float>(material, uniform.fullSizeProperty) : nullptr;
            return SetFromTexture(uniform, FindValue<TextureSlot>(material, name), isMain ? mainTexture : nullptr,
                                  fullSize ? *fullSize : 0);
        }
    }
}

void GlProgram::SetFromTexture(const Uniform& uniform, const TextureSlot* slot, const Texture* standIn,
                               float fullSize) {
    static const TextureSlot unset;
    const auto& [own, scale, offset] = slot ? *slot : unset;
    const Texture& texture = standIn ? *standIn : own ? *own : *Texture2D::GetWhite();
    const float width = texture.GetWidth(), height = texture.GetHeight();
    switch (uniform.feed) {
        case Feed::Sampler: {
            FilterMode filter = texture.filterMode;
            // Only a bilinear texture is switched to a full-size filter; one with another filter
            // mode keeps it.
            if (filter == FilterMode::Bilinear && fullSize == fullSizeBilinear) filter = FilterMode::FullSizeBilinear;
            if (filter == FilterMode::Bilinear && fullSize == fullSizeNearest) filter = FilterMode::FullSizePoint;
            return GlTexture::Bind(texture, uniform.unit, filter);
        }
        case Feed::TextureTransform:
            return SetNumbers(uniform.location, uniform.type, {scale.x, scale.y, offset.x, offset.y});
        // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
        case Feed::TexelSize: return SetNumbers(uniform.location, uniform.type, {1 / width, 1 / height, width, height});
        default: return SetNumbers(uniform.location, uniform.type, {texture.mipMapBias, 0, 0, 0});
    }
}

// MirrorOf calls this when the shader's revision changes. Programs of the old source are dropped,
// which ends the references GetProgram gave out, and a broken shader gets another try.
void GlShader::Upload(const Shader& shader) {
    source = ShaderSource(Text::Format("{0}/{1}{2}", Shader::folder, shader.GetName(), Shader::extension),
                          shader.GetSource());
    name = shader.GetName();
    programs.clear();
    isBroken = false;
}

const GlProgram& GlShader::GetProgram(int pass, bool hasMainTexture, const Material* material) {
    const std::tuple key(pass, hasMainTexture, FixedKeywordsOf(material));
    auto found = programs.find(key);
    if (found == programs.end()) found = programs.emplace(key, Build(pass, hasMainTexture, std::get<2>(key))).first;
    return found->second;
}

// One bit per keyword, in the order of the source's list: the first and third of three give 5.
// With no material only the global keywords count. The mask has room for 32.
std::uint32_t GlShader::FixedKeywordsOf(const Material* material) const {
    const std::vector<std::string>& keywords = source.GetFixedKeywords();
    std::uint32_t on = 0;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        const bool isOn = material && material->IsKeywordEnabled(keywords[i]);
        if (isOn || Shader::GetGlobals().IsKeywordEnabled(keywords[i])) on |= 1u << i;
    }
    return on;
}

GlProgram GlShader::Build(int pass, bool hasMainTexture, std::uint32_t fixedOn) {
    const FirstUse::Span span(FirstUse::Kind::Program, [&] { return Text::Format("{0}#{1}", name, pass); });
    try {
        if (!isBroken) return GlProgram(source, pass, hasMainTexture, fixedOn);
    } catch (const std::runtime_error& error) {
        Debug::LogError(error.what());
        // After one failure, every program not yet built becomes magenta without another attempt,
        // so the error is logged once rather than for each variant. Those already built stay in
        // use.
        isBroken = true;
    }
    // This stands outside the try block, so a failure of the magenta shader itself reaches the
    // caller.
    return GlProgram(ShaderSource("the magenta shader", magentaShader), 0, false);
}
