#pragma once

#include <filesystem>
#include <limits>

#include "platform/graphics/shader_properties.h"

/// The source of a GPU program. The back end compiles it, and docs/content/shaders.md describes it.
class Shader : public Asset, public GpuBacked {
public:
    static constexpr const char* folder = "shaders";
    static constexpr const char* extension = ".glsl";

    /// The detail that shaders may spend; the lower of this and a shader's own limit holds.
    static inline int globalMaximumLOD = std::numeric_limits<int>::max();

    explicit Shader(std::string source);
    static Shared<Shader> LoadFile(const std::filesystem::path& file);
    /// Null when there is no such file.
    static Shared<Shader> Find(std::string_view name);

    /// Values and keywords that every material has, unless it sets its own.
    static ShaderProperties& GetGlobals();
    static void EnableKeyword(std::string_view keyword) { GetGlobals().EnableKeyword(keyword); }
    static void DisableKeyword(std::string_view keyword) { GetGlobals().DisableKeyword(keyword); }

    const std::string& GetSource() const { return source; }
    /// Whether the file itself declares a uniform of this name.
    bool HasUniform(std::string_view name) const;

    int maximumLOD = std::numeric_limits<int>::max();

private:
    std::string source;
    List<std::string> uniforms;
};
