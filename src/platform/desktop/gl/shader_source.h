#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/vector.h"

/// A shader file turned into plain GLSL: its includes are in place, and its defaults and pass count are taken out.
class ShaderSource {
public:
    enum class Stage { Vertex, Fragment };

    ShaderSource() = default;
    /// `file` is the name to use in messages.
    ShaderSource(const std::string& file, const std::string& text);

    /// Bit i of `fixedOn` switches on the i-th of the fixed keywords.
    std::string GetGlsl(Stage stage, int pass, bool hasMainTexture, std::uint32_t fixedOn = 0) const;
    /// Keywords that the file has compiled in as constants rather than read as uniforms, so that a program without
    /// one leaves out its work: a software renderer would otherwise do both sides of every test of one, for every
    /// pixel. Each combination is a program of its own, so they suit keywords that are set as a scene starts.
    const std::vector<std::string>& GetFixedKeywords() const { return fixedKeywords; }
    int GetPassCount() const { return passCount; }
    /// Whether the file says that its alpha is its tint's alpha times something, so that with a tint of alpha 0 it
    /// draws nothing that blending by source alpha would show.
    bool FadesWithTint() const { return fadesWithTint; }
    /// Whether the file says that it draws its main picture, tinted, just where its vertices are: its alpha is the
    /// picture's times the tint's, and nothing moves its vertices, so that a box round them holds all it draws.
    bool IsPlainPicture() const { return isPlainPicture; }
    /// Zeros for a uniform that was given none.
    Vector4 GetDefault(const std::string& uniform) const;
    /// Puts "file:line" in place of the positions in a compiler's log.
    std::string Explain(const std::string& log) const;

private:
    struct Origin {
        int file;
        int line;
    };

    void AddFile(const std::string& file, const std::string& text);
    void AddLine(const std::string& line, Origin origin);
    void Include(const std::string& path, Origin origin);
    void Emit(const std::string& line, Origin origin);
    std::string FixKeywords(std::uint32_t fixedOn) const;

    std::string body;
    std::vector<std::string> files;
    /// One for each line of the body.
    std::vector<Origin> origins;
    std::map<std::string, Vector4> defaults;
    std::vector<std::string> fixedKeywords;
    int passCount = 1;
    bool fadesWithTint = false;
    bool isPlainPicture = false;
};
