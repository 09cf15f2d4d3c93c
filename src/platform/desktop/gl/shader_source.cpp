#include "platform/desktop/gl/shader_source.h"

#include <algorithm>
#include <regex>

#include "platform/assets/resources.h"
#include "platform/core/text.h"

namespace {

constexpr const char* preamble =
    "#version 300 es\n"
    "precision highp float; precision highp int;\n"
    "#define {0}\n"
    "#define varying {1}\n"
    "#define PASS {2}\n"
    "{3}\n";
// Must equal the number of line ends in the preamble, since Explain subtracts it. The last line
// stays, empty, when there is no main texture, so the count is the same for every program.
constexpr int preambleLines = 6;
// The width of the fixedOn mask, which FixKeywords shifts by a keyword's index.
constexpr std::size_t maximumFixedKeywords = 32;

/// One to four numbers between commas. A single one fills every component, as it does in GLSL.
std::optional<Vector4> ParseNumbers(const std::string& text) {
    const List<std::string> pieces = Text::Split(text, ",");
    float numbers[4] = {};
    if (pieces.Count() > 4) return std::nullopt;
    for (int i = 0; i < pieces.Count(); ++i) {
        const std::optional<float> number = Text::ParseFloat(Text::Trim(pieces[i]));
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    // So "0.5" gives 0.5 four times, while "1, 0.5" gives 1, 0.5, 0, 0.
    if (pieces.Count() == 1) std::ranges::fill(numbers, float{numbers[0]});
    return Vector4{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

ShaderSource::ShaderSource(const std::string& file, const std::string& text) { AddFile(file, text); }

std::string ShaderSource::GetGlsl(Stage stage, int pass, bool hasMainTexture, std::uint32_t fixedOn) const {
    const bool isVertex = stage == Stage::Vertex;
    return Text::Format(preamble, isVertex ? "VERTEX" : "FRAGMENT", isVertex ? "out" : "in", pass,
                        hasMainTexture ? "#define HAS_MAIN_TEXTURE" : "") +
           FixKeywords(fixedOn);
}

// The declaration keeps its line, so that the compiler's line numbers still match the file's.
std::string ShaderSource::FixKeywords(std::uint32_t fixedOn) const {
    std::string glsl = body;
    for (std::size_t i = 0; i < fixedKeywords.size(); ++i) {
        const std::string declaration = "uniform bool " + fixedKeywords[i] + ";";
        // The line end before it admits only a declaration that starts its line, and at + 1 below
        // keeps that line end. A declaration spelt in another way stays a uniform.
        const std::size_t at = glsl.find("\n" + declaration);
        if (at == std::string::npos) continue;
        const bool isOn = (fixedOn >> i) & 1;
        glsl.replace(at + 1, declaration.size(),
                     Text::Format("const bool {0} = {1};", fixedKeywords[i], isOn ? "true" : "false"));
    }
    return glsl;
}

Vector4 ShaderSource::GetDefault(const std::string& uniform) const {
    const auto found = defaults.find(uniform);
    return found == defaults.end() ? Vector4{} : found->second;
}

std::string ShaderSource::Explain(const std::string& log) const {
    // Drivers write "0:12(3):", "ERROR: 0:12:" or "0(12) :".
    static const std::regex position(R"(^(?:[A-Z]+: )?\d+[:(](\d+)(?:\(\d+)?\)? ?:)");
    List<std::string> lines = Text::Split(Text::Trim(log), "\n");
    for (std::string& line : lines) {
        std::smatch match;
        if (!std::regex_search(line, match, position)) {
            line = files.front() + ": " + line;
            continue;
        }
        const int index = Text::ParseInt(match.str(1)).value_or(0) - preambleLines - 1;
        const Origin origin = origins[std::clamp(index, 0, static_cast<int>(origins.size()) - 1)];
        line = Text::Format("{0}:{1}:{2}", files[origin.file], origin.line, match.suffix().str());
    }
    return Text::Join(lines, "\n");
}

void ShaderSource::AddFile(const std::string& file, const std::string& text) {
    Origin origin{static_cast<int>(files.size()), 0};
    // Listed before its lines are read, so that Include skips a file that is still being read and
    // files that include each other come to an end.
    files.push_back(file);
    for (const std::string& line : Text::Split(text, "\n")) {
        ++origin.line;
        AddLine(line, origin);
    }
}

// A line that is not understood here stays as it is, so that the compiler reports it.
void ShaderSource::AddLine(const std::string& line, Origin origin) {
    static const std::regex include(R"re(^#include "([^"]+)")re");
    static const std::regex passes(R"(^#pragma passes ([1-9])\b)");
    static const std::regex fades(R"(^#pragma fades with tint\b)");
    static const std::regex plain(R"(^#pragma plain picture\b)");
    static const std::regex fixed(R"(^#pragma fixed((?: \w+)+))");
    static const std::regex withDefault(R"(^(uniform \w+ (\w+)) = (?:vec\d\()?([^();]+)\)?;)");
    std::smatch match;
    if (std::regex_search(line, match, include, std::regex_constants::match_continuous)) {
        return Include(match.str(1), origin);
    }
    if (std::regex_search(line, match, passes, std::regex_constants::match_continuous)) {
        passCount = std::stoi(match.str(1));
    } else if (std::regex_search(line, match, fades, std::regex_constants::match_continuous)) {
        fadesWithTint = true;
    } else if (std::regex_search(line, match, plain, std::regex_constants::match_continuous)) {
        isPlainPicture = true;
    } else if (std::regex_search(line, match, fixed, std::regex_constants::match_continuous)) {
        // One bit each in a program's key; any beyond stay uniforms.
        for (const std::string& name : Text::Split(Text::Trim(match.str(1)), " ")) {
            if (fixedKeywords.size() < maximumFixedKeywords) fixedKeywords.push_back(name);
        }
    } else if (std::regex_search(line, match, withDefault, std::regex_constants::match_continuous)) {
        // GLSL ES allows no initial value on a uniform, so "uniform vec3 glow = vec3(1, 0.5, 0);"
        // goes on as "uniform vec3 glow;" and 1, 0.5, 0, 0 is kept under "glow".
        if (const std::optional<Vector4> value = ParseNumbers(match.str(3))) {
            defaults[match.str(2)] = *value;
            return Emit(match.str(1) + ";", origin);
        }
    }
    Emit(line, origin);
}

void ShaderSource::Include(const std::string& path, Origin origin) {
    const std::string file = "shaders/" + path;
    if (std::ranges::find(files, file) != files.end()) return;
    if (const Shared<TextAsset> included = Resources::Load<TextAsset>(file)) {
        AddFile(file, included->GetText());
    } else {
        // Fails the compilation with a message that Explain places at the include line.
        Emit("#error there is no file " + file, origin);
    }
}

// The body and origins grow together here, one entry a line, which Explain relies on; a line must
// therefore hold no line end of its own.
void ShaderSource::Emit(const std::string& line, Origin origin) {
    body += line;
    body += '\n';
    origins.push_back(origin);
}
