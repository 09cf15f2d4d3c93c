/*
 * Tests WebRequest against a real server on the loopback address: signing, replies, receivers that
 * go away, and the queue that keeps unsent requests for later. Each test sends through the
 * fixture, runs the game until no request object is left, and then compares the replies heard with
 * the requests the server received. The queue lives in scrambled preferences, so its tests read
 * those entries directly or carry them over to a second process.
 */
#include "foundation/web/web_request.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/net/www_form.h"
#include "platform/services/application.h"
#include "platform/storage/profile.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

using namespace testing;

namespace {

// A receiver that can be destroyed while its request is under way. The count is static, so it can
// be read whichever listeners are left.
class Listener : public Script {
public:
    static inline int replyCount = 0;
    void OnReply(bool, const std::string&) { ++replyCount; }
};

class WebRequestTest : public GameTest {
protected:
    using Reply = std::pair<bool, std::string>;

    WebRequestTest() { setenv("VELTRANE_SERVER_ADDRESS", server.GetUrl().c_str(), 1); }

    // Collects the outcomes in the order in which they arrive, which need not be the order of
    // sending.
    void Send(const std::string& path, const std::string& body) {
        WebRequest::Send(path, body, [this](bool ok, const std::string& text) { replies.emplace_back(ok, text); });
    }
    // A request exists as an object in the scene until it is done, so finding none means that all
    // have ended. The result is false if that did not happen in the time RunUntil allows.
    static bool FinishAll() {
        return LoopbackServer::RunUntil([] { return !FindObjectOfType<WebRequest>(); });
    }
    List<std::string> GetPostedBodies() const {
        List<std::string> bodies;
        for (const HttpRequest& request : server.GetRequests()) {
            // Throws if a body lacks the field, so a badly formed request fails the test and is
            // not skipped.
            bodies.push_back(WWWForm::Parse(request.body).Find(WebRequest::bodyField).value());
        }
        return bodies;
    }

    LoopbackServer server;
    List<Reply> replies;
};

TEST_F(WebRequestTest, PostsASignedBodyAndOutlastsASceneLoad) {
    setenv("VELTRANE_REQUEST_SECRET", "a", 1);
    server.Answer("/score", "thanks");
    WriteAsset("scenes/next.yaml", "children: []");
    Send("/score", "bc");
    // The scene changes while the request is still under way, so a request that belonged to the
    // old scene would never report its reply.
    LoadScene("next");
    ASSERT_TRUE(FinishAll());

    EXPECT_THAT(replies, ElementsAre(Reply{true, "thanks"}));
    // The signature is the SHA-1 of the secret followed by the body. Here "a" and "bc" join to
    // "abc", whose digest is well known.
    EXPECT_EQ(server.GetRequests().at(0).body, "data=bc&signature=a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(WebRequestTest, ErrorsAndEmptyRepliesFailWithoutBeingQueuedOrShowingTheSecret) {
    setenv("VELTRANE_REQUEST_SECRET", "hush-hush", 1);
    server.Answer("/empty", "");
    server.Answer("/broken", "oops", 500);
    Send("/empty", "{}");
    Send("/broken", "{}");
    ASSERT_TRUE(FinishAll());

    EXPECT_THAT(replies, UnorderedElementsAre(Pair(false, WebRequest::emptyReplyText),
                                              Pair(false, StartsWith(WebRequest::errorPrefix))));
    // The first request to be queued takes slot 1, so an empty slot 1 means that neither failure
    // was queued.
    EXPECT_FALSE(PrefsStore::HasScrambledKey(PrefKeys::QueuedRequest(1)));
    for (const auto& [succeeded, text] : replies) EXPECT_THAT(text, Not(HasSubstr("hush")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(WebRequestTest, ADestroyedReceiverHearsNothing) {
    server.Answer("/ping", "pong");
    Listener& leaving = Add<Listener>();
    WebRequest::Send("/ping", "", &leaving, &Listener::OnReply);
    WebRequest::Send("/ping", "", &Add<Listener>(), &Listener::OnReply);
    // Destroyed after the request was made and before frames could bring its reply. Only the
    // second listener may count.
    Destroy(leaving);
    ASSERT_TRUE(FinishAll());
    EXPECT_EQ(Listener::replyCount, 1);
}

TEST_F(WebRequestTest, WhatOneProcessQueuedTheNextSendsOnceAtItsStart) {
    // The earlier process runs this test from the top with a fixture of its own, and inherits these two.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The last argument keeps a value that is already set. The second process runs these lines
    // too, and must keep the first one's profile and server, not put its own in their place.
    setenv("QUEUE_TEST_PROFILE", (scratchFolder / "profile").c_str(), false);
    setenv("QUEUE_TEST_SERVER", server.GetUrl().c_str(), false);
    const auto playOffline = [this] {
        // The fixture of this process has pointed the address at its own server, so it is set back
        // to the one the first process watches.
        setenv("VELTRANE_SERVER_ADDRESS", getenv("QUEUE_TEST_SERVER"), true);
        if (!Profile::Open(getenv("QUEUE_TEST_PROFILE")).error.empty()) std::_Exit(2);
        Application::OverrideReachability(false);
        Send("/score", R"({"name":"Zoë"})");
        Send("/score", "second");
        // Still offline, so this must neither send the two entries nor lose them.
        WebRequest::ResendQueued();
        // An entry that cannot be read, which the next process has to pass over without losing the
        // good ones.
        PrefsStore::SetScrambledString(PrefKeys::QueuedRequest(0), "{damaged");
        Profile::Close();
        // _Exit runs no destructors, so the scratch folder of this process is removed by hand. The
        // shared profile lies in the first process's folder and stays.
        std::filesystem::remove_all(scratchFolder);
        // The exit code carries the result across: 0 only if both requests were answered with the
        // queued text.
        std::_Exit(std::ranges::count(replies, Reply{false, WebRequest::queuedText}) == 2 ? 0 : 1);
    };
    ASSERT_EXIT(playOffline(), ExitedWithCode(0), "");
    EXPECT_THAT(server.GetRequests(), IsEmpty());

    // Each request keeps the address that it was made for. The server refuses both, which does not queue them again.
    setenv("VELTRANE_SERVER_ADDRESS", "", true);
    ASSERT_EQ(Profile::Open(scratchFolder / "profile").error, "");
    // Starting the application manager is what sends the queue; the test itself has not asked for
    // it yet.
    Spawn("prefab: managers/application");
    ASSERT_TRUE(LoopbackServer::RunUntil([this] { return server.GetRequests().size() >= 2; }));
    ASSERT_TRUE(FinishAll());
    // A second call finds nothing left to send, so the server still has just the two bodies.
    WebRequest::ResendQueued();
    ASSERT_TRUE(FinishAll());
    EXPECT_THAT(GetPostedBodies(), UnorderedElementsAre(R"({"name":"Zoë"})", "second"));
    EXPECT_THAT(server.GetRequests(), Each(Field(&HttpRequest::url, "/score")));
    Profile::Close();
}

TEST_F(WebRequestTest, AtTheQuitOnlyARequestThatHasNotGoneOutIsQueued) {
    server.Answer("/score", "thanks");
    Send("/score", "answered");
    ASSERT_TRUE(FinishAll());
    Application::OverrideReachability(false);
    Send("/score", "offline");
    // Reachable again, so "late" is queued for another reason than "offline": the shutdown comes
    // before any frame could send it.
    Application::OverrideReachability(true);
    Send("/score", "late");
    Engine::Shutdown();

    EXPECT_THAT(PrefsStore::GetScrambledString(PrefKeys::QueuedRequest(1)), HasSubstr("offline"));
    EXPECT_THAT(PrefsStore::GetScrambledString(PrefKeys::QueuedRequest(2)), HasSubstr("late"));
    // The answered request left no entry, so the two unsent ones fill slots 1 and 2 and nothing
    // follows them.
    EXPECT_FALSE(PrefsStore::HasScrambledKey(PrefKeys::QueuedRequest(3)));
    EXPECT_THAT(replies, ElementsAre(Reply{true, "thanks"}, Reply{false, WebRequest::queuedText},
                                     Reply{false, WebRequest::queuedText}));
}

// The queue has 100 slots, numbered 0 to 99, and starts at slot 1. Request 99 lands in slot 99,
// request 100 wraps to slot 0, and request 101 replaces request 1 in slot 1.
TEST_F(WebRequestTest, TheQueueOverwritesItsOldestEntry) {
    Application::OverrideReachability(false);
    for (int number = 1; number <= 101; ++number) Send("/score", "request" + std::to_string(number));
    EXPECT_THAT(PrefsStore::GetScrambledString(PrefKeys::QueuedRequest(0)), HasSubstr("request100"));
    EXPECT_THAT(PrefsStore::GetScrambledString(PrefKeys::QueuedRequest(1)), HasSubstr("request101"));
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::lastQueuedRequest), 1);
}

}  // namespace
