#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

/// Tallies the work that something's first use costs the game's thread: a program built, a texture or mesh handed to
/// the driver, a picture decoded, a file loaded during play. A measuring run switches it on, so that a slow frame can
/// tell what was new in it; otherwise every span costs one test of a flag.
namespace FirstUse {

enum class Kind {
    /// A shader's pass compiled and linked.
    Program,
    /// A program first drawn with a new blending, depth, culling or target, for which the driver finishes its work.
    DrawState,
    Texture,
    Mesh,
    /// A picture's pixels decoded, or waited for, on the game's thread.
    Picture,
    /// A content file read and built on the game's thread.
    File,
    Glyph,
    Sound,
};
constexpr int kindCount = static_cast<int>(Kind::Sound) + 1;

/// The plural that reports use, as "textures".
std::string_view NameOf(Kind kind);

/// What one frame did for the first time.
struct Tally {
    std::array<int, kindCount> counts{};
    /// Milliseconds of the game's thread, each span whole with whatever ran inside it.
    std::array<float, kindCount> milliseconds{};
    /// The longest single span, as "textures foo 64x64".
    std::string longest;
    float longestMilliseconds = 0;

    bool IsEmpty() const;
};

/// From here on, spans on the calling thread are tallied; spans on other threads never are.
void Enable();
bool IsEnabled();
/// What was tallied since the last call.
Tally Take();
void Note(Kind kind, std::string_view what, float milliseconds);

/// Times what happens while it lives. `describe` gives its name, and is called only when tallying. A span that is not
/// `isNew` is not tallied.
template <class Describe>
class Span {
public:
    Span(Kind kind, Describe describe, bool isNew = true)
        : kind(kind), describe(std::move(describe)), isOn(isNew && IsEnabled()) {
        if (isOn) start = std::chrono::steady_clock::now();
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
    ~Span() {
        if (!isOn) return;
        const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
        Note(kind, describe(), spent.count());
    }

private:
    Kind kind;
    Describe describe;
    bool isOn;
    std::chrono::steady_clock::time_point start;
};

}  // namespace FirstUse
