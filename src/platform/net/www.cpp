/*
 * Wraps a request in a shared object that callers can watch. Get and Post start it through Send,
 * and Finish later stores either the body or an error, not both.
 */
#include "platform/net/www.h"

#include "platform/graphics/texture.h"

Shared<WWW> WWW::Get(std::string url) { return Send({.url = std::move(url)}); }

Shared<WWW> WWW::Post(std::string url, const WWWForm& form) {
    return Send({.method = HttpRequest::Method::Post, .url = std::move(url), .body = form.Encode()});
}

std::string WWW::GetText() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return body.starts_with(byteOrderMark) ? body.substr(byteOrderMark.size()) : body;
}

Shared<Texture2D> WWW::GetTexture() const {
    auto texture = std::make_shared<Texture2D>(1, 1);
    return texture->LoadImage(body) ? texture : nullptr;
}

Shared<WWW> WWW::Send(HttpRequest request) {
    auto www = std::make_shared<WWW>();
    // The callback shares ownership, so the object outlives a caller that lets go of it before the
    // answer.
    Http::Send(std::move(request), [www](HttpResponse response) { www->Finish(std::move(response)); });
    return www;
}

void WWW::Finish(HttpResponse response) {
    isDone = true;
    // A request without an answer has status 0, so its reason is looked at before the status.
    if (!response.error.empty()) {
        error = std::move(response.error);
    } else if (response.status < 200 || response.status > 299) {
        error = "HTTP status " + std::to_string(response.status);
    } else {
        body = std::move(response.body);
    }
}
