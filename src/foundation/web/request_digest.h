#pragma once

#include <string>
#include <string_view>

/// SHA-1 digests in lower-case hexadecimal.
namespace RequestDigest {

std::string Hash(std::string_view text);
/// The hash of the secret shared with the server (the service setting "requestSecret") followed by the text.
std::string Sign(std::string_view text);

}  // namespace RequestDigest
