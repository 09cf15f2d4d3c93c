#pragma once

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

    std::string GetGlsl(Stage stage, int pass, bool hasMainTexture) const;
    int GetPassCount() const { return passCount; }
    /// Whether the file says that its alpha is its tint's alpha times something, so that with a tint of alpha 0 it
    /// draws nothing that blending by source alpha would show.
    bool FadesWithTint() const { return fadesWithTint; }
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

    std::string body;
    std::vector<std::string> files;
    /// One for each line of the body.
    std::vector<Origin> origins;
    std::map<std::string, Vector4> defaults;
    int passCount = 1;
    bool fadesWithTint = false;
};
