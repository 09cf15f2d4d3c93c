#pragma once

#include <chrono>

#include "platform/net/http.h"

struct HttpLimits {
    /// For the whole request, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    /// Counted after decompression.
    std::size_t maxBodyBytes = 8 << 20;
    int maxRedirects = 5;
};

/// The real network: http and https only, with certificates verified.
std::shared_ptr<HttpBackend> CreateCurlBackend(HttpLimits limits = {});
