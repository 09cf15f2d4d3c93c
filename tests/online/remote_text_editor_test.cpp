/*
 * Feeds the text editor good and bad replies from a served address, and checks that a load is
 * shown when its reply is usable and that saved edits are posted back with their key.
 */
#include "online/tools/remote_text_editor.h"

#include "foundation/web/web_request.h"
#include "platform/net/http.h"
#include "platform/net/www_form.h"
#include "platform/services/service_settings.h"
#include "support/game_test.h"

namespace {

using RemoteTextEditorTest = GameTest;

TEST_F(RemoteTextEditorTest, OnlyAGoodReplyIsShownAndEditsGoBackUnderItsKey) {
    setenv("VELTRANE_TEST_SERVER_ADDRESS", "http://texts.test", 1);
    // The handler returns whatever this holds when a request comes in, so load() sets it before
    // asking. Loads overwrite posted too, which is why it is read after the save.
    HttpResponse reply;
    std::string posted;
    Http::Serve("http://texts.test", [&](const HttpRequest& request) {
        posted = WWWForm::Parse(request.body).Find(WebRequest::bodyField).value_or("");
        return reply;
    });
    RemoteTextEditor& editor = Add<RemoteTextEditor>();
    editor.SelectServer(RemoteTextEditor::testServer);
    const auto load = [&](HttpResponse answer) {
        reply = std::move(answer);
        editor.Load("news");
        EXPECT_TRUE(RunUntil([&] { return editor.IsInteractable(); }));
        return editor.IsResultShown();
    };

    EXPECT_FALSE(load({.status = 500}));
    // A reply without an error status is still refused when its body is not JSON.
    EXPECT_FALSE(load({.body = "<html>"}));
    TakeErrors();
    EXPECT_TRUE(load({.body = R"({"title": "Hello", "message": "There"})"}));
    EXPECT_EQ(editor.texts[1], "There");

    editor.texts[0] = "Ahoy";
    editor.Save();
    EXPECT_TRUE(RunUntil([&] { return editor.IsInteractable(); }));
    EXPECT_THAT(posted, testing::AllOf(testing::HasSubstr("news"), testing::HasSubstr("Ahoy")));
}

}  // namespace
