/*
 * Runs an HTTP or HTTPS server on a thread of its own and points the game's network at it until
 * the destructor undoes both. Every GET and POST goes through State::Serve, which records the
 * request, looks up its path and calls the route found there. Handle, Answer, Redirect and
 * NeverAnswer only add routes, so they can be called while the server runs. The test's thread and
 * the server's threads share the routes and the requests, both under one mutex.
 */
#include "support/loopback_server.h"

#include <future>

#include <httplib.h>
#include <openssl/x509v3.h>

#include "platform/scene/engine.h"
#include "platform/services/application.h"

using namespace std::chrono_literals;

namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    EVP_PKEY* const key = EVP_EC_gen("P-256");
    X509* const certificate = X509_new();
    // X.509 counts versions from zero, so 2 means version 3, the one that allows the extension
    // added below.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Both times are seconds from now: valid since a minute ago and for another hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, which with the signature by its own key makes it
    // self-signed.
    X509_set_issuer_name(certificate, name);
    // Right for the address, so that only the missing signature can make a client refuse it.
    X509_EXTENSION* const address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    // Signing comes after every other change, because the signature covers the name, the dates and
    // the extension.
    X509_sign(certificate, key, EVP_sha256());

    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    // The server's TLS context holds its own references to both, so these can be given up.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("the loopback server could not use its certificate");
    return server;
}

}  // namespace

struct LoopbackServer::State {
    using Route = std::function<void(const HttpRequest&, httplib::Response&)>;

    // A second route for the same path replaces the first.
    void AddRoute(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    void Serve(const std::string& path, const HttpRequest& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests for unknown paths are listed too.
        requests.push_back(request);
        // The route is copied so that it can run without the lock. A handler that waits, as in
        // NeverAnswer, would otherwise block other requests and GetRequests.
        const Route route = routes.contains(path) ? routes[path] : nullptr;
        lock.unlock();

        if (route) return route(request, response);
        response.status = 404;
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread thread;
    std::promise<void> stop;

    std::mutex mutex;
    std::map<std::string, Route> routes;
    std::vector<HttpRequest> requests;
    // Made from `stop`, which must therefore be declared earlier. Being shared, it lets any number
    // of handlers wait on their own copies.
    const std::shared_future<void> stopped = stop.get_future();
};

LoopbackServer::LoopbackServer(HttpLimits limits, Security security) : state(std::make_unique<State>()) {
    const bool isSecure = security == Security::SelfSigned;
    state->server = isSecure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    state->scheme = isSecure ? "https" : "http";
    httplib::Server& server = *state->server;
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request.path, {.url = request.target}, response);
    });
    // Reading the body by hand avoids the library's small limit on forms.
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& readBody) {
        HttpRequest post{.method = HttpRequest::Method::Post, .url = request.target};
        // The comma expression appends the bytes and then returns true, which asks for the next
        // piece.
        readBody([&](const char* bytes, std::size_t count) { return post.body.append(bytes, count), true; });
        state->Serve(request.path, post, response);
    });
    // One request per connection, so no idle connection keeps a server thread busy.
    server.set_keep_alive_max_count(1);

    // Binding here, before the thread starts, means that the port is known when GetUrl is first
    // called.
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("the loopback server found no port");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    // Makes curl connect directly even where the environment names a proxy.
    setenv("no_proxy", "*", true);
    Http::Install(CreateCurlBackend(limits));
    Application::OverrideReachability(true);
}

LoopbackServer::~LoopbackServer() {
    Application::OverrideReachability(std::nullopt);
    Http::Install(nullptr);
    // Handlers held by NeverAnswer must be let go first. The join waits for the server's work to
    // end, and with one of them still waiting it would not return.
    state->stop.set_value();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::GetUrl(const std::string& path) const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Handle(const std::string& path, Http::Handler handler) {
    state->AddRoute(path, [handler](const HttpRequest& request, httplib::Response& response) {
        const HttpResponse answer = handler(request);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    });
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    // Status and body are copied into the handler, which gives the same reply each time.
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
    // The limit is in real time, not frames, since replies arrive in real time however fast the
    // frames run.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
