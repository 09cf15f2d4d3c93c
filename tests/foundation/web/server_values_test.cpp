/*
 * Tests the values that the game takes from its server: the reward interval, the version and
 * message check, and the settings store with its typed values. The fixture answers requests from
 * its own fields, so a test sets the next reply, pauses and resumes the game, and then looks at
 * what the component kept. The store and value tests at the end need no reply and work on values
 * placed in memory.
 */
#include "foundation/names.h"
#include "foundation/web/remote_settings.h"
#include "foundation/web/version_checker.h"
#include "online/settings/settings_store.h"
#include "platform/net/http.h"
#include "support/game_test.h"

namespace {

// The addresses are set in the constructor, before a test adds the component that asks for them.
class ServerValuesTest : public GameTest {
protected:
    ServerValuesTest() {
        setenv("VELTRANE_SERVER_ADDRESS", "http://game.test", 1);
        setenv("VELTRANE_REMOTE_SETTINGS_ADDRESS", "http://game.test/settings", 1);
        // The handler reads status and reply when a request arrives, so changing the fields
        // affects the next request. It also counts requests, which shows when none was sent.
        Http::Serve("http://game.test", [this](const HttpRequest&) {
            ++requestCount;
            return HttpResponse{.status = status, .body = reply};
        });
    }

    // Resuming is what makes the components ask again. The clock moves during the pause, so they
    // see that time as spent away, and the short run afterwards lets the reply arrive. The reply
    // is taken by value, so a test may pass the field itself to repeat the last one.
    void ResumeAfter(double seconds, std::string nextReply) {
        reply = std::move(nextReply);
        Engine::SetPaused(true);
        clock->Advance(seconds);
        Engine::SetPaused(false);
        RunSeconds(0.2f);
    }

    std::string reply;
    int status = 200;
    int requestCount = 0;
};

TEST_F(ServerValuesTest, TheRewardIntervalTakesOnlyIntegersAndIsRemembered) {
    RemoteSettings& settings = Add<RemoteSettings>();
    RunSeconds(0.2f);
    // The first reply was empty, so this is the interval used when nothing has been received.
    EXPECT_EQ(settings.GetInterval(), 3600);
    ResumeAfter(1, R"({"rewardInterval": "1800"})");

    // A reply that says nothing useful keeps the interval quietly; only a readable one is announced.
    const struct {
        const char* reply;
        int status;
        bool announced;
    } useless[] = {{R"({"rewardInterval": "soon"})", 200, true},
                   {"{}", 200, true},
                   {"[", 200, true},
                   {R"(["rewardInterval", 60])", 200, true},
                   {R"({"rewardInterval": null})", 200, false},
                   {"", 200, false},
                   {R"({"rewardInterval": 60})", 503, false}};
    for (const auto& [text, replyStatus, announced] : useless) {
        status = replyStatus;
        // A new counter for each row, so that it counts only this reply's announcement.
        const EventCounter loaded(RemoteSettings::OnLoaded);
        ResumeAfter(1, text);
        EXPECT_EQ(settings.GetInterval(), 1800) << text;
        EXPECT_EQ(loaded.Count(), announced ? 1 : 0) << text;
    }
    DestroyImmediate(settings.GetGameObject());
    // No frame has run since the new component was added, so the interval comes from what was
    // saved and not from a reply.
    EXPECT_EQ(Add<RemoteSettings>().GetInterval(), 1800);
}

// The first reply only records message version 3 as seen. Version 3.5 then raises the prompt,
// until StoreVersionA saves the version that was shown.
TEST_F(ServerValuesTest, ANewPlayerIsSparedTheCurrentMessageButNotTheNext) {
    reply = R"({"latestVersion": 1.1, "messageVersion": 3, "message": "Old news"})";
    VersionChecker& checker = Add<VersionChecker>();
    RunSeconds(0.2f);
    EXPECT_EQ(checker.GetMessage(), "Old news");
    EXPECT_FALSE(checker.GetPromptFlag() || checker.GetFlag());

    ResumeAfter(30, R"({"latestVersion": "1.1", "messageVersion": "3.5", "message": "News"})");
    // Thirty seconds away are too few for a new request. The next 31 bring the total past a
    // minute, and then one goes out.
    EXPECT_EQ(requestCount, 1);
    ResumeAfter(31, reply);
    EXPECT_TRUE(checker.GetPromptFlag());
    VersionChecker::StoreVersionA(checker.GetRequiredVersion());
    ResumeAfter(61, reply);
    EXPECT_FALSE(checker.GetPromptFlag());
}

TEST_F(ServerValuesTest, AMalformedReplyWithdrawsAnUpdate) {
    VersionChecker& checker = Add<VersionChecker>();
    RunSeconds(0.2f);
    for (const char* malformed : {R"({"latestVersion": 2, "messageVersion": 1, "message": ""})",
                                  R"({"latestVersion": 2, "messageVersion": "x", "message": "Hi"})", "<html>"}) {
        // Each round first raises the flag with a good reply, so that the malformed one has
        // something to withdraw. Both pauses last 61 seconds, long enough for a request each time.
        ResumeAfter(61, R"({"latestVersion": 1.2, "messageVersion": 1, "message": "Hi"})");
        EXPECT_TRUE(checker.GetFlag());
        ResumeAfter(61, malformed);
        EXPECT_FALSE(checker.GetFlag() || checker.IsNewerAvailable()) << malformed;
        EXPECT_EQ(checker.GetMessage(), "");
    }
}

// When a name occurs twice, the later entry wins, and names are matched with their case. An
// unknown name gives zero, and so does a missing list.
TEST_F(ServerValuesTest, TheStoreGivesTheLastValueOfANameOrZero) {
    SettingsStore& store = Add<SettingsStore>();
    EXPECT_EQ(store.GetFloatValue(SettingNames::hardPressFactor), 0.6f);
    store.currentValues->push_back({.name = "lives", .intValue = 1});
    store.currentValues->push_back({.name = "lives", .intValue = 2});
    EXPECT_EQ(store.GetValue<int>("lives"), 2);
    EXPECT_EQ(store.GetValue<int>("Lives"), 0);
    store.currentValues = nullptr;
    EXPECT_FALSE(store.GetValue<bool>("lives"));
}

// Text is read as a number in the loose accounting style: brackets or a trailing minus make it
// negative, and the currency sign and commas are skipped. Text that is no number gives 0.
TEST(TypedValueTest, ConvertsByItsType) {
    const std::pair<const char*, float> texts[] = {
        {" 1e2 ", 100}, {"($1,200.5)", -1200.5f}, {"3-", -3}, {"many", 0}, {"", 0}};
    for (const auto& [text, number] : texts) {
        EXPECT_EQ((TypedValue{.textValue = text, .type = TypedValueType::Text}.AsFloat()), number) << text;
    }
    // The type decides which field counts: a Bool that is true gives 1, although its float field
    // holds 7.
    const TypedValue flag{.name = "on", .floatValue = 7, .boolValue = true, .type = TypedValueType::Bool};
    EXPECT_EQ(flag.AsFloat(), 1);
    EXPECT_EQ(flag.ToString(), "on:Bool:true;");
    EXPECT_EQ(TypedValue().GetValueText(), "0");
    // With a type that matches no known kind, the filled fields are ignored and the results are
    // empty text and 0.
    const TypedValue unknown{.textValue = "5", .floatValue = 5, .type = static_cast<TypedValueType>(4)};
    EXPECT_EQ(unknown.GetValueText(), "");
    EXPECT_EQ(unknown.AsFloat(), 0);
}

}  // namespace
