/*
 * Drives the alert view through fed fingers and keys as a player would, and checks which button
 * answers and what the game behind it gets to see. The fixture gathers the answers that the device
 * plugin reports and notes whether the game saw input while its helpers ran frames. Some tests
 * show alerts through the plugin, others call the view directly and read the laid out labels right
 * away. Alerts are shown one after another, so a test must close one before it can examine the
 * next.
 */
#include "platform/services/alert_view.h"

#include "platform/assets/resources.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/services/device_plugin.h"
#include "platform/text/font.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

class AlertViewTest : public GameTest {
protected:
    AlertViewTest() {
        DevicePlugin::OnAlertButtonClicked.Add(this, [this](const std::string& button) { answers.push_back(button); });
    }

    static void Show(const List<std::string>& buttons) {
        DevicePlugin::Get().ShowAlert("Reset", "Are you sure?", buttons);
        RunFrames(2);
    }
    // Looks the button up anew at each call, since its place can change with the display; value()
    // throws when no such button is found.
    static Vector2 Button(const char* text) { return AlertView::FindButton(text).value(); }

    /// Runs frames and notes whether the game saw any input in them.
    void Settle() {
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames();
            gameSawInput |= Input::GetTouchCount() > 0 || Input::GetMouseButtonUp(0) ||
                            Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Escape);
        }
    }
    void Drag(Vector2 from, Vector2 to) {
        InputFeed::PressFinger(0, from);
        InputFeed::MoveFinger(0, to);
        InputFeed::ReleaseFinger(0);
        Settle();
    }
    void Tap(Vector2 point) { Drag(point, point); }
    void PressEscape() {
        InputFeed::SetKey(KeyCode::Escape, true);
        Settle();
        InputFeed::SetKey(KeyCode::Escape, false);
        Settle();
    }

    List<std::string> answers;
    bool gameSawInput = false;
};

TEST_F(AlertViewTest, OnlyAWholeTapOnAButtonAnswersAndTheGameSeesNoneOfIt) {
    Time::SetTimeScale(0);
    Show({"No", "Yes"});

    Tap({5, 5});
    Drag(Button("No"), Button("Yes"));
    // With two buttons to choose from, Escape answers nothing.
    PressEscape();
    EXPECT_TRUE(answers.empty());

    Screen::SetDisplay(1200, 2000, 200);
    RunFrames();
    Tap(Button("Yes"));
    EXPECT_THAT(answers, ElementsAre("Yes"));
    EXPECT_FALSE(gameSawInput);
    EXPECT_FALSE(AlertView::GetCurrent());

    // The same tap as at the start now reaches the game, which shows that the alert was what kept
    // it out.
    Tap({5, 5});
    EXPECT_TRUE(gameSawInput);
}

TEST_F(AlertViewTest, AlertsWaitTheirTurn) {
    Show({"One", "Two", "Three"});
    // Asked for while the first is still up, so it waits its turn; with no buttons named it gets
    // an OK, which Escape presses.
    Show({});

    Tap(Button("Three"));
    PressEscape();
    EXPECT_THAT(answers, ElementsAre("Three", "OK"));
    EXPECT_FALSE(gameSawInput);
}

TEST_F(AlertViewTest, AFingerThatIsAlreadyDownIsCancelledAndAnswersNothing) {
    InputFeed::PressFinger(0, {5, 5});
    RunFrames();
    DevicePlugin::Get().ShowAlert("Reset", "", {"Yes"});
    RunFrames();
    // The alert takes the finger away from the game, which sees the touch cancelled. Carrying the
    // finger on to the button and lifting it there is no whole tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    InputFeed::MoveFinger(0, Button("Yes"));
    InputFeed::ReleaseFinger(0);
    Settle();
    EXPECT_TRUE(answers.empty());
}

TEST_F(AlertViewTest, LongTextsAreWrappedOntoTheScreen) {
    std::string words;
    std::string unbroken;
    for (int count = 0; count < 30; ++count) words += "progress ", unbroken += "進行状況";
    AlertView::Show({words.substr(0, 60), words + unbroken, {words.substr(0, 60), "No"}});

    for (const Ref<TextMesh>& label : FindObjectsOfType<TextMesh>()) {
        EXPECT_LT(label->GetBounds().GetMax().x, 60) << label->GetName();
        EXPECT_GT(label->GetBounds().GetMin().x, -60) << label->GetName();
    }
    const Ref<TextMesh> message = GameObject::Find("Alert/Panel/Message")->GetComponent<TextMesh>();
    EXPECT_THAT(message->GetText(), testing::HasSubstr("progress\nprogress"));
    // Thirty whole words split the text into 31 pieces; a word cut by a line break would no longer
    // match and would make fewer.
    EXPECT_THAT(Text::Split(message->GetText(), "progress"), testing::SizeIs(31)) << "no word is cut";

    // Closes the first alert so that the next one is built at once instead of waiting.
    Tap(Button("No"));
    AlertView::Show({"Saved", "~/Pictures/Veltrane/a-picture-with-a-rather-long-name-001.png"});
    const Ref<TextMesh> path = GameObject::Find("Alert/Panel/Message")->GetComponent<TextMesh>();
    EXPECT_THAT(path->GetText(), testing::StartsWith("~/Pictures/")) << "a path breaks after a slash";
    EXPECT_THAT(path->GetText(), testing::HasSubstr("/\n")) << path->GetText();
}

// Japanese and Chinese have no blanks, so a line breaks after a clause's mark where it has one, and never puts a
// prolonged sound or a closing mark at the start of the next line.
TEST_F(AlertViewTest, TextsWithoutBlanksBreakAfterTheirMarksAndNeverBeforeAClosingOne) {
    const auto linesOf = [this](const std::string& text) {
        AlertView::Show({"", text, {"OK"}});
        const Ref<TextMesh> message = GameObject::Find("Alert/Panel/Message")->GetComponent<TextMesh>();
        List<std::string> lines = Text::Split(message->GetText(), "\n");
        // The text is read before this tap, as the label goes with the alert, and the tap keeps
        // the next text from having to wait.
        Tap(Button("OK"));
        return lines;
    };
    std::string clauses;
    std::string unbroken;
    // Every third character of the unbroken text is the long sound mark, so breaks by width alone
    // could fall just before one.
    for (int count = 0; count < 30; ++count) clauses += "消去しますか？", unbroken += "スーパ";

    const List<std::string> broken = linesOf(clauses);
    ASSERT_GT(broken.Count(), 2);
    for (const std::string& line : broken) EXPECT_THAT(line, testing::EndsWith("？"));
    const List<std::string> cut = linesOf(unbroken);
    ASSERT_GT(cut.Count(), 2);
    for (const std::string& line : cut) EXPECT_FALSE(line.starts_with("ー")) << line;
}

TEST_F(AlertViewTest, AListShowsAPageAtATimeAndItsPagesTurnRoundWithoutAnswering) {
    List<AlertRow> rows;
    for (int number = 1; number <= 20; ++number) {
        // The second page is the tallest.
        rows.push_back({.heading = Text::Format(number == 10 ? "Row {}\nin two lines" : "Row {}", number)});
    }
    // Eight rows go on a page, so 20 make three pages: rows 1 to 8, 9 to 16 and 17 to 20.
    AlertView::Show({.title = "List", .rows = rows});
    RunFrames();
    const auto headings = [] {
        List<std::string> shown;
        for (const Ref<TextMesh>& label : FindObjectsOfType<TextMesh>()) {
            if (label->GetName() == "Heading") shown.push_back(label->GetText());
        }
        return shown;
    };
    EXPECT_THAT(headings(), testing::SizeIs(8));
    EXPECT_EQ(headings().front(), "Row 1");

    const Vector2 pageButton = Button(AlertView::previousPageText);
    // Going back from the first page leads to the last; two steps forward then pass the first page
    // and reach Row 9.
    Tap(pageButton);
    EXPECT_THAT(headings(), ElementsAre("Row 17", "Row 18", "Row 19", "Row 20"));
    EXPECT_THAT(Button(AlertView::previousPageText), IsNear(pageButton)) << "a shorter page keeps its buttons in place";
    Tap(Button(AlertView::nextPageText));
    Tap(Button(AlertView::nextPageText));
    EXPECT_THAT(headings(), testing::SizeIs(8));
    EXPECT_EQ(headings().front(), "Row 9");
    EXPECT_THAT(Button(AlertView::previousPageText), IsNear(pageButton)) << "so does the tallest";
    EXPECT_TRUE(AlertView::GetCurrent());
    Tap(Button("OK"));
    EXPECT_FALSE(AlertView::GetCurrent());
    EXPECT_FALSE(gameSawInput);
}

TEST_F(AlertViewTest, ALookFromTheGameIsTakenForEachAlert) {
    const Shared<Font> font = Resources::Load<Font>("title");
    AlertView::SetLookSource([&] { return AlertLook{.titleFont = font, .buttonText = Color::red}; });
    Show({"Yes"});
    const Ref<TextMesh> title = GameObject::Find("Alert/Panel/Title")->GetComponent<TextMesh>();
    const Ref<TextMesh> label = GameObject::Find("Alert/Panel/Label")->GetComponent<TextMesh>();
    // The source refers to the local font, so it is removed before the test ends; the alert
    // already shown keeps the look it was given.
    AlertView::SetLookSource({});
    EXPECT_EQ(title->GetFont(), font);
    EXPECT_EQ(label->GetFont(), font) << "buttons are labelled in the title's font";
    EXPECT_EQ(label->color, Color::red);
}

}  // namespace
