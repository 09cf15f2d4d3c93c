/*
 * Turns text into a scrambled form that can be stored and back again, and reads numbers from text
 * with a fallback. Scrambling goes from UTF-16 bytes through an XOR with the repeated key to
 * hexadecimal pairs, and unscrambling runs the same steps backwards. The key comes from the
 * settings at its first use and is then shared by both directions.
 */
#include "foundation/prefs_store.h"

#include <charconv>
#include <stdexcept>

#include "platform/assets/content_node.h"
#include "platform/core/text.h"
#include "platform/services/service_settings.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t scrambleKeyLength = 6;

/// Another length would leave every scrambled entry of existing saves unreadable, and unfindable by its key.
const Bytes& GetScrambleKey() {
    // A throw leaves this unset, so the next call reads the setting again.
    static const Bytes key = [] {
        const std::string text = ServiceSettings::Get("scrambleKey");
        if (text.size() != scrambleKeyLength)
            throw ContentError(Text::Format("the setting scrambleKey must be {} bytes long", scrambleKeyLength));
        return Bytes(text.begin(), text.end());
    }();
    return key;
}

Bytes EncodeUtf16LittleEndian(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : Text::ToUtf16(text)) {
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::string DecodeUtf16LittleEndian(const Bytes& bytes) {
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // An odd last byte has no partner and becomes the replacement character, so nothing is
        // read past the end.
        units += i + 1 < bytes.size() ? static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8) : u'\uFFFD';
    }
    return Text::FromUtf16(units);
}

std::string ToHexPairs(const Bytes& bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {digits[byte / 16], digits[byte % 16], '-'};
    if (!text.empty()) text.pop_back();
    return text;
}

/// Does not look at the characters between the pairs.
std::optional<Bytes> ParseHexPairs(std::string_view text) {
    // The last pair has no separator after it: five characters give (5 + 1) / 3 = 2 pairs, and an
    // empty text gives none.
    Bytes bytes((text.size() + 1) / 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* const pair = text.data() + 3 * i;
        // Stopping short of two digits, as in "4-", refuses the whole text.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

}  // namespace

int PrefsStore::ParseInt(std::string_view text, int fallback) { return Text::ParseInt(text).value_or(fallback); }

float PrefsStore::ParseFloat(std::string_view text, float fallback) {
    return Text::ParseFloat(text).value_or(fallback);
}

std::string PrefsStore::Scramble(std::string_view text) {
    Bytes bytes = EncodeUtf16LittleEndian(text);
    XorWithKey(bytes, GetScrambleKey());
    return ToHexPairs(bytes);
}

std::optional<std::string> PrefsStore::Unscramble(std::string_view scrambled) {
    std::optional<Bytes> bytes = ParseHexPairs(scrambled);
    if (!bytes) return std::nullopt;
    // A second XOR with the same key restores the bytes.
    XorWithKey(*bytes, GetScrambleKey());
    return DecodeUtf16LittleEndian(*bytes);
}

void PrefsStore::XorWithKey(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
    if (key.empty()) throw std::invalid_argument("the scramble key is empty");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}
