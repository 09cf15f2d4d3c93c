#pragma once

#include <string>

#include "platform/net/http.h"
#include "platform/net/www_form.h"
#include "platform/scene/object.h"

class Texture2D;

/// One HTTP request. It always ends, with an answer or an error, and never inside the call that starts it:
///
///     const Shared<WWW> request = WWW::Get(url);
///     co_await request;
class WWW {
public:
    static Shared<WWW> Get(std::string url);
    static Shared<WWW> Post(std::string url, const WWWForm& form);

    bool IsDone() const { return isDone; }
    /// Empty unless the request has failed. Any status outside 200..299 is a failure.
    const std::string& GetError() const { return error; }
    /// The answer without a byte order mark; empty until the request has succeeded.
    std::string GetText() const;
    const std::string& GetBytes() const { return body; }
    /// Decodes the answer anew with each call; null when it is no picture.
    Shared<Texture2D> GetTexture() const;

private:
    static Shared<WWW> Send(HttpRequest request);
    void Finish(HttpResponse response);

    bool isDone = false;
    std::string body;
    std::string error;
};
