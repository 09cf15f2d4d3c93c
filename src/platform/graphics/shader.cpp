/*
 * Scans a shader's text once, when it is constructed, for the uniform names that HasUniform looks
 * up, and loads shaders from a file or by name.
 */
#include "platform/graphics/shader.h"

Shader::Shader(std::string text) : source(std::move(text)) {
    for (const std::string& line : Text::Split(source, "\n")) {
        if (!Text::Trim(line).starts_with("uniform ")) continue;
        // "uniform vec4 a, b[4];" gives "a" and "b": the last word of each part, without its array
        // size.
        for (const std::string& declarator : Text::Split(line.substr(0, line.find_first_of("=;")), ",")) {
            const std::string words = Text::Trim(declarator.substr(0, declarator.find('[')));
            uniforms.push_back(words.substr(words.find_last_of(" \t") + 1));
        }
    }
}

Shared<Shader> Shader::LoadFile(const std::filesystem::path& file) {
    return std::make_shared<Shader>(TextAsset::LoadFile(file)->GetText());
}

Shared<Shader> Shader::Find(std::string_view name) { return Resources::Load<Shader>(name); }

ShaderProperties& Shader::GetGlobals() {
    static ShaderProperties globals;
    return globals;
}

bool Shader::HasUniform(std::string_view name) const { return std::ranges::count(uniforms, name) > 0; }
