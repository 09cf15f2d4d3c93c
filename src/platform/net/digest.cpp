/*
 * Computes digests, converts Base64 and creates identifiers, mostly through libcrypto. Digests are
 * made as raw bytes and turned into hex as a last step, which Guid shares for its text form.
 * Identifiers come from the system's random source unless Guid::Seed has set a stream, which is
 * separate from the one behind Random, so game draws do not shift them.
 */
#include "platform/net/digest.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/math/random.h"

namespace {

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// Set only by Guid::Seed.
std::optional<RandomStream> seededIdentifiers;

std::string RawDigest(std::string_view bytes, const EVP_MD* algorithm) {
    // The algorithm sets the length: 16 bytes for MD5, 20 for SHA-1.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("the system does not offer this digest");
    }
    return digest;
}

}  // namespace

std::string Digest::Md5Hex(std::string_view bytes) { return ToHex(RawDigest(bytes, EVP_md5())); }
std::string Digest::Sha1Hex(std::string_view bytes) { return ToHex(Sha1(bytes)); }
std::string Digest::Sha1(std::string_view bytes) { return RawDigest(bytes, EVP_sha1()); }

std::string Digest::ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // The byte must be unsigned, or values from 128 up would give a negative index. 0xAB becomes
    // digits 10 and 11, "ab".
    for (const unsigned char byte : bytes) hex += {digits[byte >> 4], digits[byte & 15]};
    return hex;
}

std::string Base64::Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // libcrypto reads `=` as a zero digit wherever it stands, and skips outer blanks.
    const std::string_view digits = text.substr(0, text.find('='));
    const std::string_view padding = text.substr(digits.size());
    // Accepts no padding, one `=` or two; anything after the first `=` other than a second one is
    // refused.
    if (!std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Writable(bytes), Raw(text), static_cast<int>(text.size()));
    // Each 4 characters yield 3 bytes. Four digits and a line break decode to 3 bytes, which
    // accounts for 4 characters out of 5, so the text is refused.
    if (length < 0 || static_cast<std::size_t>(length) / 3 * 4 != text.size()) return std::nullopt;
    // Padding was decoded as zeros: 4 characters ending in two `=` give 3 bytes, of which 1 is
    // real.
    bytes.resize(length - padding.size());
    return bytes;
}

Guid Guid::Create() {
    std::string bytes(16, '\0');
    if (seededIdentifiers) {
        // Four draws of 4 bytes fill the identifier, so the same seed repeats the same sequence.
        for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint32_t)) {
            const std::uint32_t word = seededIdentifiers->Next();
            std::memcpy(&bytes[at], &word, sizeof word);
        }
        return Guid(std::move(bytes));
    }
    if (RAND_bytes(Writable(bytes), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system has no entropy");
    }
    return Guid(std::move(bytes));
}

void Guid::Seed(std::optional<std::uint64_t> seed) {
    // Seeding again restarts the sequence; an empty seed goes back to the system's random source.
    seededIdentifiers = seed ? std::optional(RandomStream(*seed)) : std::nullopt;
}

std::string Guid::ToString() const {
    std::string text = Digest::ToHex(bytes);
    // Working from the back keeps the earlier positions valid. The 32 digits end up in groups of
    // 8, 4, 4, 4 and 12.
    for (const int position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    return text;
}
