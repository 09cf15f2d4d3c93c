/*
 * Drives web requests against three kinds of back end: none at all, handlers served within the
 * process, and a server on the loopback interface. A test starts a request, passes it to Await,
 * which runs the loop until it is done, and then reads text, error or texture. The digest,
 * identifier and Base64 tests at the end are plain calls without the fixture.
 */
#include "platform/net/www.h"

#include "platform/graphics/texture.h"
#include "platform/net/digest.h"
#include "platform/services/application.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class WWWTest : public GameTest {
protected:
    // Expects the request to be unfinished on entry, so even one that must fail reports it later
    // and not inside the call that made it. The shared pointer is handed back so that a result can
    // be read in the same expression. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    static Shared<WWW> Await(Shared<WWW> request) {
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return request->IsDone(); }));
        return request;
    }
};

TEST_F(WWWTest, FailsOnALaterFrameWithoutANetwork) {
    EXPECT_FALSE(Application::IsInternetReachable());
    EXPECT_NE(Await(WWW::Get("https://example.invalid/"))->GetError(), "");
}

TEST_F(WWWTest, TheLongestServedPrefixAnswersInProcess) {
    // This prefix matches the echo address as well, so if the shorter one won, that request would
    // fail with the exception instead of returning its address.
    Http::Serve("local:", [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("broken handler"); });
    Http::Serve("local:echo", [](const HttpRequest& request) { return HttpResponse{.body = request.url}; });

    EXPECT_TRUE(Application::IsInternetReachable());
    EXPECT_EQ(Await(WWW::Get("local:echo/1"))->GetText(), "local:echo/1");
    // The requester sees the exception as status 500, while its message goes to the error log.
    EXPECT_THAT(Await(WWW::Get("local:other"))->GetError(), HasSubstr("500"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("broken handler")));
}

TEST_F(WWWTest, PostsAFormThatArrivesIntact) {
    LoopbackServer server;
    // The first three bytes are a UTF-8 byte order mark, which must not show up in the text.
    server.Answer("/save", "\xEF\xBB\xBFsaved");
    WWWForm form;
    // The length is given because the value contains a zero byte, where a plain C string would
    // end. The é counts as two bytes, which makes 12.
    form.AddField("data", std::string("a&b=c +%é\0z", 12));
    form.AddField("empty", "");
    form.AddField("large", std::string(100'000, '"'));

    EXPECT_EQ(Await(WWW::Post(server.GetUrl("/save"), form))->GetText(), "saved");
    const HttpRequest received = server.GetRequests().at(0);
    EXPECT_EQ(received.method, HttpRequest::Method::Post);
    EXPECT_TRUE(received.body.starts_with("data=a%26b%3Dc%20%2B%25%C3%A9%00z&empty=&"));
    EXPECT_EQ(WWWForm::Parse(received.body).GetFields(), form.GetFields());
}

TEST_F(WWWTest, FetchesAPictureThroughARedirect) {
    LoopbackServer server;
    server.Redirect("/me", server.GetUrl("/me.png"));
    server.Answer("/me.png", Texture2D(3, 2).EncodeToPNG());
    server.Answer("/text", "no picture");

    const Shared<Texture2D> picture = Await(WWW::Get(server.GetUrl("/me")))->GetTexture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 3);
    EXPECT_FALSE(Await(WWW::Get(server.GetUrl("/text")))->GetTexture());
}

TEST_F(WWWTest, BadAnswersAndAddressesGiveAnErrorAndNoText) {
    LoopbackServer server({.maxBodyBytes = 1000});
    server.Answer("/broken", "an error page", 503);
    // One byte over the limit of 1000.
    server.Answer("/huge", std::string(1001, 'x'));
    server.Redirect("/loop", server.GetUrl("/loop"));
    // A protocol that is refused when asked for directly must be refused after a redirect too.
    server.Redirect("/escape", "file:///etc/passwd");

    const std::pair<std::string, const char*> cases[] = {
        {server.GetUrl("/broken"), "503"},     {server.GetUrl("/huge"), "too large"},
        {server.GetUrl("/loop"), "redirects"}, {server.GetUrl("/escape"), "protocol"},
        {"file:///etc/passwd", "protocol"},    {"", "URL"},
    };
    for (const auto& [url, error] : cases) {
        const Shared<WWW> request = Await(WWW::Get(url));
        EXPECT_THAT(request->GetError(), HasSubstr(error)) << url;
        EXPECT_EQ(request->GetText(), "") << url;
    }
}

TEST_F(WWWTest, AServerWhoseCertificateNobodyVouchesForIsToldNothing) {
    LoopbackServer server({}, LoopbackServer::Security::SelfSigned);
    server.Answer("/scores", "sent");
    const Shared<WWW> request = Await(WWW::Get(server.GetUrl("/scores")));
    EXPECT_THAT(request->GetError(), HasSubstr("certificate"));
    EXPECT_EQ(request->GetText(), "");
    // The connection has to fail before the request is sent: the server has seen no path at all.
    EXPECT_TRUE(server.GetRequests().empty());
}

TEST_F(WWWTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server({.timeout = 300ms});
    server.NeverAnswer("/silent");
    EXPECT_THAT(Await(WWW::Get(server.GetUrl("/silent")))->GetError(), HasSubstr("Timeout"));
}

TEST_F(WWWTest, AWaitingRequestHoldsUpNoOtherAndEndsWithItsBackEnd) {
    LoopbackServer server;
    server.NeverAnswer("/silent");
    server.Answer("/quick", "here");

    const Shared<WWW> waiting = WWW::Get(server.GetUrl("/silent"));
    EXPECT_EQ(Await(WWW::Get(server.GetUrl("/quick")))->GetText(), "here");
    // Taking the back end away ends the open request. Await still finds it unfinished here, so the
    // cancellation is also reported later.
    Http::Install(nullptr);
    EXPECT_THAT(Await(waiting)->GetError(), HasSubstr("cancelled"));
}

TEST(DigestTest, MatchesThePublishedValues) {
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(Guid::Create().ToString(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

// A scripted run names its requests with identifiers, and must repeat exactly.
TEST(DigestTest, SeededIdentifiersRepeatWithTheSeedAndDifferWithinARun) {
    const auto draw = [](std::uint64_t seed) {
        Guid::Seed(seed);
        return std::array{Guid::Create().ToString(), Guid::Create().ToString()};
    };
    const auto first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(draw(8)[0], first[0]);
    Guid::Seed(7);
    // Uses up the first seeded identifier. If the seed were still in force after the reset, the
    // next one would equal first[1].
    Guid::Create();
    Guid::Seed(std::nullopt);
    EXPECT_NE(Guid::Create().ToString(), first[1]) << "drawn from the system again";
}

TEST(DigestTest, Base64KeepsItsPaddingAndRefusesMalformedText) {
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding missing, too much padding, text after padding, a foreign character, padding
    // alone, and spaces alone or in front. The empty text above is valid and decodes to nothing.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!9v", "=", "    ", " Zg=="}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

}  // namespace
