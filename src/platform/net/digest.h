#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Texts stand for their bytes here. Hexadecimal digits are lower case.
namespace Digest {

std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
/// The 20 bytes themselves.
std::string Sha1(std::string_view bytes);
std::string ToHex(std::string_view bytes);

}  // namespace Digest

/// The standard alphabet, with padding.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Nothing when the text is malformed.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64

/// A random identifier. It comes from the system's entropy, so drawing one leaves the game's random numbers alone.
class Guid {
public:
    static Guid Create();
    /// From now on the identifiers come from a stream of their own with this seed, so that a scripted run repeats
    /// exactly, or from the system's entropy again without one. Only for such runs: players' identifiers must never
    /// meet.
    static void Seed(std::optional<std::uint64_t> seed);

    /// All 16.
    const std::string& GetBytes() const { return bytes; }
    /// Hexadecimal, in groups of 8-4-4-4-12.
    std::string ToString() const;

private:
    explicit Guid(std::string bytes) : bytes(std::move(bytes)) {}

    std::string bytes;
};
