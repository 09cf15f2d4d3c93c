/*
 * Hashes texts through Digest, with or without the configured salt in front.
 */
#include "foundation/utilities/hash_util.h"

#include "platform/net/digest.h"
#include "platform/services/service_settings.h"

std::string HashUtil::Md5Hex(std::string_view text) { return Digest::Md5Hex(text); }

std::string HashUtil::SaltedMd5Hex(std::string_view text) {
    // Read once, at the first call; a later change of the setting has no effect until the program
    // restarts.
    static const std::string salt = ServiceSettings::Get("hashSalt");
    return Md5Hex(salt + std::string(text));
}
