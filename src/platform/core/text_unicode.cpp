/*
 * Decodes UTF-8 into code points and encodes them again, and builds the case, length, substring,
 * UTF-16 and escaping functions on that pair. TakeCharacter consumes bytes from the front of the
 * caller's view, at least one per call, so loops that run until the view is empty come to an end.
 * Invalid input becomes the replacement character, except in Escaped, which shows the original
 * bytes instead. AppendCharacter does not validate, so its callers pass it decoded or validated
 * characters.
 */
#include <bit>
#include <clocale>
#include <cwctype>

#include "platform/core/excerpt.h"
#include "platform/core/text.h"

namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogateCount = 0x400;
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t lastCharacter = 0x10FFFF;

bool IsSurrogate(char32_t unit, char32_t kind) { return unit >= kind && unit < kind + surrogateCount; }

char32_t Validated(char32_t character) {
    const bool isHalf = IsSurrogate(character, highSurrogates) || IsSurrogate(character, lowSurrogates);
    return isHalf || character > lastCharacter ? replacement : character;
}

int CountUtf8Bytes(char32_t character) {
    return 1 + (character >= 0x80) + (character >= 0x800) + (character >= firstPaired);
}

unsigned char TakeByte(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
}

// The text must not be empty. The leading one bits of the first byte give the length, and the mask
// keeps the payload bits after them. For E2 82 AC the length is 3 and the payload 2; two shifts by
// 6 bits then add 02 and 2C, which makes 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const unsigned char lead = TakeByte(text);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read as the start of the
        // next character: E2 followed by "A" gives a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (TakeByte(text) & 0x3F);
    }
    // A character written in more bytes than it needs is refused: C0 80 decodes to 0, which takes
    // one byte and not two.
    return CountUtf8Bytes(character) == length ? Validated(character) : replacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int length = CountUtf8Bytes(character);
    // Shifting 0xFF00 by the length leaves that many one bits at the top of the low byte, E0 for
    // three bytes; the cast to char drops the bits above.
    const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
    int shift = 6 * (length - 1);
    text += static_cast<char>(marker | character >> shift);
    while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::string ChangeCase(std::string_view text, std::wint_t (*change)(std::wint_t, locale_t)) {
    // Created once and kept for the life of the process, so the global locale is neither read nor
    // changed. If C.UTF-8 is not installed, the "C" locale takes its place.
    static const locale_t unicode = [] {
        const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string changed;
    while (!text.empty()) AppendCharacter(changed, change(TakeCharacter(text), unicode));
    return changed;
}

/// The C0 and C1 controls and DEL, which a terminal may take as commands.
bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

void AppendEscape(std::string& text, char32_t character) {
    switch (character) {
        case '\n': text += "\\n"; return;
        case '\r': text += "\\r"; return;
        case '\t': text += "\\t"; return;
        default: text += Text::Format(character < 0x80 ? "\\x{:02X}" : "\\u{:04X}", static_cast<int>(character));
    }
}

}  // namespace

std::string Text::Escaped(std::string_view text) {
    // A replacement character that really stands in the text has these bytes and is kept. Any
    // other bytes that decode to it were invalid, and each is written as an escape, such as \xFF.
    constexpr std::string_view replacementBytes = "\xEF\xBF\xBD";
    std::string escaped;
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = TakeCharacter(text);
        const std::string_view bytes = rest.substr(0, rest.size() - text.size());
        if (character == replacement && bytes != replacementBytes) {
            for (const char byte : bytes) escaped += Format("\\x{:02X}", static_cast<unsigned char>(byte));
        } else if (IsControl(character)) {
            AppendEscape(escaped, character);
        } else {
            escaped += bytes;
        }
    }
    return escaped;
}

std::string Text::ToUpper(std::string_view text) { return ChangeCase(text, towupper_l); }
std::string Text::ToLower(std::string_view text) { return ChangeCase(text, towlower_l); }

int Text::Length(std::string_view text) { return static_cast<int>(ToCharacters(text).size()); }

std::string Text::Substring(std::string_view text, int start, int count) {
    const std::u32string characters = ToCharacters(text);
    // Clamping the start keeps substr from throwing. A negative start does not shorten the count:
    // Substring("abc", -2, 2) is "ab".
    const std::size_t first = std::min<std::size_t>(std::max(start, 0), characters.size());
    return FromCharacters(characters.substr(first, count < 0 ? characters.npos : static_cast<std::size_t>(count)));
}

std::u32string Text::ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Text::FromCharacters(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, Validated(character));
    return text;
}

std::u16string Text::ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToCharacters(text)) {
        if (character < firstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // The offset above 0x10000 is split into two halves of 10 bits: for 0x1F600 it is
            // 0xF600, giving D83D and DE00.
            units += static_cast<char16_t>(highSurrogates + (character - firstPaired) / surrogateCount);
            units += static_cast<char16_t>(lowSurrogates + (character - firstPaired) % surrogateCount);
        }
    }
    return units;
}

std::string Text::FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (const char32_t unit : units) {
        // A low half joins a high half directly before it, which is overwritten by the full
        // character. Halves left alone stay in the list until FromCharacters turns them into
        // replacements.
        if (IsSurrogate(unit, lowSurrogates) && !characters.empty() && IsSurrogate(characters.back(), highSurrogates)) {
            char32_t& high = characters.back();
            high = firstPaired + (high - highSurrogates) * surrogateCount + (unit - lowSurrogates);
        } else {
            characters += unit;
        }
    }
    return FromCharacters(characters);
}
