#include "support/loopback_server.h"

#include <future>

#include <httplib.h>

#include "platform/scene/engine.h"
#include "platform/services/application.h"

using namespace std::chrono_literals;

struct LoopbackServer::State {
    using Route = std::function<void(const HttpRequest&, httplib::Response&)>;

    void AddRoute(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    void Serve(const std::string& path, const HttpRequest& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Route route = routes.contains(path) ? routes[path] : nullptr;
        lock.unlock();

        if (route) return route(request, response);
        response.status = 404;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> stop;

    std::mutex mutex;
    std::map<std::string, Route> routes;
    std::vector<HttpRequest> requests;
    const std::shared_future<void> stopped = stop.get_future();
};

LoopbackServer::LoopbackServer(HttpLimits limits) : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request.path, {.url = request.target}, response);
    });
    // Reading the body by hand avoids the library's small limit on forms.
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& readBody) {
        HttpRequest post{.method = HttpRequest::Method::Post, .url = request.target};
        readBody([&](const char* bytes, std::size_t count) { return post.body.append(bytes, count), true; });
        state->Serve(request.path, post, response);
    });
    server.set_keep_alive_max_count(1);

    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("the loopback server found no port");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    setenv("no_proxy", "*", true);
    Http::Install(CreateCurlBackend(limits));
    Application::OverrideReachability(true);
}

LoopbackServer::~LoopbackServer() {
    Application::OverrideReachability(std::nullopt);
    Http::Install(nullptr);
    state->stop.set_value();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::GetUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Handle(const std::string& path, Http::Handler handler) {
    state->AddRoute(path, [handler](const HttpRequest& request, httplib::Response& response) {
        const HttpResponse answer = handler(request);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    });
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    Handle(path, [=](const HttpRequest&) { return HttpResponse{.status = status, .body = body}; });
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
    state->AddRoute(path, [=](const HttpRequest&, httplib::Response& response) { response.set_redirect(url); });
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    state->AddRoute(path, [stopped = state->stopped](const HttpRequest&, httplib::Response&) { stopped.wait(); });
}

std::vector<HttpRequest> LoopbackServer::GetRequests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

bool LoopbackServer::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
