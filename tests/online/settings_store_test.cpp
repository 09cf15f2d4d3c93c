/*
 * Exercises the settings store against a fake game server, from the first reply through the saved
 * copy to a new store, and checks how a typed value is read from JSON. The fixture gives the
 * server a table of defaults and variants, Refresh fetches it, and Restart replaces the store so
 * that what it then answers without a request comes from what was saved. The store is a singleton
 * that changes in Restart, so the tests look it up anew through Store().
 */
#include "online/settings/settings_store.h"

#include "foundation/names.h"
#include "online/server_protocol.h"
#include "support/game_server.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace {

class SettingsServerTest : public GameTest {
protected:
    SettingsServerTest() {
        // The table gives the defaults lives 3 and speed 2.5, and the variant hard changes lives
        // to 1. Speed thus still comes from the default under hard, and easy, which has no
        // settings of its own here, shows both defaults.
        server.SetSetting(tableKey, R"({"group": "g", "tag": "1", "current": "hard", "defaultCount": "2",
            "default0": "{\"name\": \"lives\", \"int\": \"3\"}",
            "default1": "{\"name\": \"speed\", \"kind\": \"Float\", \"float\": \"2.5\"}",
            "variantCount": "2", "variant0": "easy", "variant1": "hard"})");
        server.SetSetting("settings.g.hard", R"({"caption": "Hard", "lives": "1"})");
    }

    static SettingsStore& Store() { return SettingsStore::GetInstance(); }
    static void Refresh() {
        // The counter must exist before the refresh begins. A refresh has to raise the event once,
        // also when the replies are unreadable.
        const EventCounter done(SettingsStore::OnRequestsDone);
        Store().Refresh();
        EXPECT_TRUE(LoopbackServer::RunUntil([] { return !Store().IsBusy(); }));
        EXPECT_EQ(done.Count(), 1);
    }
    void Restart() {
        // The old store has to be gone before the new one is added, hence the frames between the
        // two.
        Destroy(Store().GetGameObject());
        RunFrames();
        Add<SettingsStore>();
    }

    static constexpr const char* tableKey = "settings.balance.table";
    GameServer server;
    SettingsStore& first = Add<SettingsStore>();
};

TEST_F(SettingsServerTest, TheAssignedVariantIsSelectedAndOutlastsARestart) {
    // No reply has come yet, so this is the value the store gives by itself.
    EXPECT_FLOAT_EQ(Store().GetFloatValue(SettingNames::hardPressFactor), 0.6f);
    Refresh();
    EXPECT_EQ(Store().GetCurrentCaption(), "Hard");
    Restart();
    EXPECT_EQ(Store().GetValue<int>("lives"), 1);
    EXPECT_FLOAT_EQ(Store().GetFloatValue("speed"), 2.5f);
    Store().Select("easy");
    EXPECT_EQ(Store().GetValue<int>("lives"), 3);
}

TEST_F(SettingsServerTest, AnOverrideImposesItsVariantAtEveryRebuildOfTheMap) {
    Spawn("components: {SettingsVariantOverride: {variantName: easy}}");
    UiManager map;
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        UiManager::OnViewRefreshing.Raise(map);
        ASSERT_TRUE(LoopbackServer::RunUntil([] { return !Store().IsBusy(); }));
        EXPECT_EQ(Store().GetValue<int>("lives"), 3);
    }
    Restart();
    EXPECT_EQ(Store().GetValue<int>("lives"), 1) << "the server's choice is the one that is saved";
}

TEST_F(SettingsServerTest, BadRepliesLoseNothing) {
    Refresh();
    server.SetSetting("settings.g.hard", "<html>");
    // One table is cut short, one claims 1001 variants and one has a count that is no number. The
    // settings of hard are spoilt as well, yet lives must stay 1 after each and after a restart.
    for (const char* table : {"{\"gro", R"({"group": "x", "tag": "2", "variantCount": "1001"})",
                              R"({"group": "x", "tag": "2", "defaultCount": "few"})"}) {
        server.SetSetting(tableKey, table);
        Refresh();
        EXPECT_EQ(Store().GetValue<int>("lives"), 1) << table;
    }
    Restart();
    EXPECT_EQ(Store().GetValue<int>("lives"), 1);
}

TEST(TypedValueJsonTest, TheKindDecidesHowTheOtherFormsAreDerived) {
    // The forms are listed as int, float, text and bool. Float -2.5 loses its fraction and gives
    // -2, while the text 2.5 is no whole number and gives 0.
    for (const auto& [json, forms] : {std::pair{R"({"kind": "Float", "float": "-2.5"})", "-2 -2.5 -2.5 false"},
                                      {R"({"kind": "Bool", "bool": "TRUE"})", "1 1 true true"},
                                      {R"({"kind": "Text", "text": "2.5"})", "0 2.5 2.5 false"},
                                      {R"({"kind": "Long", "int": "7"})", "7 7 7 true"},
                                      {R"({"int": "2.5"})", "0 0 0 false"}}) {
        TypedValue value;
        value.ParseFromJson(json);
        EXPECT_EQ(Text::Format("{} {} {} {}", value.intValue, value.floatValue, value.textValue, value.boolValue),
                  forms);
    }
}

}  // namespace
