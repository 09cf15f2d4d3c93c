/*
 * Routes each request to a handler registered in this process or, if no prefix fits, to the one
 * installed back end, and turns the lack of both into a failure. On each path the completion is
 * posted as a service message, so it does not run inside Send. The back end and the handler map
 * are state of the whole process.
 */
#include "platform/net/http.h"

#include <map>

#include "platform/services/service_messages.h"

namespace Http {
namespace {

std::shared_ptr<HttpBackend> installed;
std::map<std::string, Handler> handlers;

const Handler* FindHandler(const std::string& url) {
    // A prefix sorts before its extensions, so the last match is the longest.
    const Handler* found = nullptr;
    for (const auto& [prefix, handler] : handlers) {
        if (url.starts_with(prefix)) found = &handler;
    }
    return found;
}

HttpResponse Answer(const Handler& handler, const HttpRequest& request) {
    HttpResponse response{.status = 500};
    // The 500 remains when the guarded handler ends without returning a response.
    RunGuarded(nullptr, [&] { response = handler(request); });
    return response;
}

}  // namespace

void Install(std::shared_ptr<HttpBackend> backend) {
    // Ends the old back end's open requests with a failure, so that their callers are not left
    // waiting.
    if (installed) installed->CancelAll();
    installed = std::move(backend);
}

void Serve(const std::string& urlPrefix, Handler handler) {
    if (handler) {
        handlers[urlPrefix] = std::move(handler);
    } else {
        handlers.erase(urlPrefix);
    }
}

bool IsReachable() { return !handlers.empty() || (installed && installed->IsReachable()); }

void Send(HttpRequest request, HttpBackend::Completion completion) {
    if (const Handler* handler = FindHandler(request.url)) {
        // The message owns a copy of the handler, as the found pointer would dangle if Serve
        // erased the prefix before the answer.
        ServiceMessages::Post([=, handler = *handler] { completion(Answer(handler, request)); });
        return;
    }
    const auto deliver = [completion](HttpResponse response) {
        ServiceMessages::Post([completion, response = std::move(response)] { completion(response); });
    };
    if (installed) {
        installed->Start(request, deliver);
    } else {
        deliver(HttpResponse::Failure("There is no network"));
    }
}

void Poll() {
    if (installed) installed->Poll();
}

}  // namespace Http
