#pragma once

#include <functional>
#include <memory>
#include <string>

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// A URL-encoded form; WWWForm::Parse reads it.
    std::string body;
};

struct HttpResponse {
    static HttpResponse Failure(std::string reason) { return {.status = 0, .error = std::move(reason)}; }

    /// 0 when no answer came.
    int status = 200;
    std::string body;
    /// Why no answer came.
    std::string error;
};

/// What carries requests to other machines.
class HttpBackend {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpBackend() = default;

    /// Calls `completion` exactly once, from here or from a later Poll.
    virtual void Start(const HttpRequest& request, Completion completion) = 0;
    /// Moves the transfers on without blocking.
    virtual void Poll() = 0;
    /// Ends every open request with a failure.
    virtual void CancelAll() = 0;
    virtual bool IsReachable() const = 0;
};

/// Routes requests to a handler in this process or to the back end. With neither, they fail.
namespace Http {

using Handler = std::function<HttpResponse(const HttpRequest&)>;

void Install(std::shared_ptr<HttpBackend> backend);
/// Answers every URL that begins with `urlPrefix` in this process; the longest prefix wins. The handler runs on the
/// frame of the answer, never inside Send. An empty handler removes the prefix.
void Serve(const std::string& urlPrefix, Handler handler);

/// True while the back end has a connection or anything is served in this process.
bool IsReachable();
/// Calls `completion` exactly once, with the service messages of a frame.
void Send(HttpRequest request, HttpBackend::Completion completion);
/// Once a frame, before the service messages are delivered.
void Poll();

}  // namespace Http
