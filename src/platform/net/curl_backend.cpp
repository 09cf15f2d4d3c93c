/*
 * Runs HTTP requests through libcurl's multi interface without blocking the frame. Start hands a
 * request to libcurl as a Transfer, Poll moves all of them along and finishes those that are done,
 * and CancelAll fails the rest. Completions run inside these three calls, on the caller's thread,
 * and nothing here is locked. A Transfer leaves the map before its completion runs, so a
 * completion may itself start or cancel requests.
 */
#include "platform/net/curl_backend.h"

#include <map>
#include <utility>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace {

constexpr const char* allowedProtocols = "http,https";
/// Scripts may ask every frame, which is too often to list the network interfaces.
constexpr std::chrono::seconds linkCheckInterval{1};

bool HasNetworkLink() {
    ifaddrs* interfaces = nullptr;
    // When there is no telling, the requests themselves will find out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool hasLink = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        // An interface may be listed without an address.
        const int family = at->ifa_addr ? at->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback is up even on a machine that is offline, so it does not count as a link.
        hasLink |= (family == AF_INET || family == AF_INET6) && (at->ifa_flags & IFF_RUNNING) &&
                   !(at->ifa_flags & IFF_LOOPBACK);
    }
    // The list belongs to the caller of getifaddrs.
    freeifaddrs(interfaces);
    return hasLink;
}

/// One request, which libcurl works on for as long as this lives.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const HttpLimits& limits, HttpBackend::Completion completion)
        : multi(multi), maxBodyBytes(limits.maxBodyBytes), completion(std::move(completion)) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
        // Set apart from the first address, so that a redirect cannot lead to another protocol.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate names the host that was asked for.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request blocks the frame until its name look-up has ended.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer, so a Transfer must stay at one address; hence no copies, and
        // a unique_ptr in the map.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.method == HttpRequest::Method::Post) {
            // The size has to come before the copy, which otherwise stops at the first zero byte.
            // Copying frees the request from having to outlive this constructor.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        isStarted = curl_multi_add_handle(multi, easy) == CURLM_OK;
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    CURL* GetHandle() const { return easy; }
    bool IsStarted() const { return isStarted; }

    void Fail(std::string reason) { completion(HttpResponse::Failure(std::move(reason))); }

    void Finish(CURLcode result) {
        // When Receive breaks off, libcurl reports a mere write error, so the flag supplies the
        // real reason.
        if (result != CURLE_OK) return Fail(isTooLarge ? "The answer is too large" : curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An error status such as 404 still counts as an answer and arrives here with its body.
        // The body is moved out, so this runs once.
        completion({.status = static_cast<int>(status), .body = std::move(body)});
    }

private:
    // Called once for each piece of the body. libcurl always passes 1 as the unnamed element size,
    // so `count` is in bytes.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Checked before appending, so the body never grows past the limit.
        self.isTooLarge = self.body.size() + count > self.maxBodyBytes;
        if (self.isTooLarge) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    CURLM* const multi;
    CURL* const easy = curl_easy_init();
    const std::size_t maxBodyBytes;
    const HttpBackend::Completion completion;
    std::string body;
    bool isStarted = false;
    bool isTooLarge = false;
};

class CurlBackend : public HttpBackend {
public:
    explicit CurlBackend(HttpLimits limits) : limits(limits) {}

    void Start(const HttpRequest& request, Completion completion) override {
        auto transfer = std::make_unique<Transfer>(multi.get(), request, limits, std::move(completion));
        if (!transfer->IsStarted()) return transfer->Fail("The request could not be started");
        // Read before the call, as the move of `transfer` could otherwise be evaluated first.
        CURL* const handle = transfer->GetHandle();
        transfers.emplace(handle, std::move(transfer));
    }

    void Poll() override {
        if (transfers.empty()) return;
        int remaining = 0;
        if (curl_multi_perform(multi.get(), &remaining) != CURLM_OK) return CancelAll();
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The extracted node keeps the Transfer alive until Finish returns. Its destruction
            // then invalidates `message`, which is not touched again.
            transfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
        }
    }

    void CancelAll() override {
        // The map is emptied first, so requests started by a completion go into the new map and
        // are not cancelled along with the old.
        for (const auto& [handle, transfer] : std::exchange(transfers, {})) transfer->Fail("The request was cancelled");
    }

    bool IsReachable() const override {
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextLinkCheck) {
            hasLink = HasNetworkLink();
            nextLinkCheck = now + linkCheckInterval;
        }
        return hasLink;
    }

private:
    const HttpLimits limits;
    // Declared before `transfers` and so destroyed after them, since each Transfer still removes
    // itself from this handle.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    // Starts at the clock's epoch, so the first question checks the interfaces.
    mutable std::chrono::steady_clock::time_point nextLinkCheck;
    mutable bool hasLink = false;
};

}  // namespace

std::shared_ptr<HttpBackend> CreateCurlBackend(HttpLimits limits) {
    // Has to run before the backend's constructor creates its first libcurl handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_shared<CurlBackend>(limits);
}
