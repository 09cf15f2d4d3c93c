/*
 * Signs by hashing secret and text as one string, so whoever checks a signature must join them in
 * this order.
 */
#include "foundation/web/request_digest.h"

#include "platform/net/digest.h"
#include "platform/services/service_settings.h"

std::string RequestDigest::Hash(std::string_view text) { return Digest::Sha1Hex(text); }

std::string RequestDigest::Sign(std::string_view text) {
    return Hash(ServiceSettings::Get("requestSecret").append(text));
}
