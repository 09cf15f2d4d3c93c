#pragma once

#include <string>
#include <string_view>

/// MD5 digests of texts, as 32 lower-case hexadecimal digits.
namespace HashUtil {

std::string Md5Hex(std::string_view text);
/// The digest of a secret followed by the text. The secret is the service setting "hashSalt"; never log it.
std::string SaltedMd5Hex(std::string_view text);

}  // namespace HashUtil
