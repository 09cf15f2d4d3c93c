/*
 * Drives the immediate-mode widgets with simulated touches and typing. A probe script draws
 * whatever a test hands it, and each step runs a frame and then collects the GUI, so a click spans
 * three steps: before the press, pressed and released.
 */
#include "platform/graphics/gui.h"

#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "support/game_test.h"

namespace {

class GuiProbe : public Script {
public:
    // Must be set before the next step, since calling an empty function throws.
    std::function<void()> draw;

    void OnGUI() override { draw(); }
};

class GuiTest : public GameTest {
protected:
    static void Step() {
        RunFrames();
        Gui::Collect();
    }
    static void Click(float x, float yFromTop) {
        Step();
        // Widgets count y from the top, but fingers arrive counted from the bottom.
        InputFeed::PressFinger(0, {x, Screen::GetHeight() - yFromTop});
        Step();
        InputFeed::ReleaseFinger(0);
        Step();
    }
};

TEST_F(GuiTest, WidgetsInAnAreaAnswerToTouchesAndTyping) {
    int presses = 0;
    bool isInteractable = true;
    std::string name;
    Add<GuiProbe>().draw = [&] {
        Gui::Area({100, 100, 400, 300}, [&] {
            Gui::Row([&] {
                Gui::Label("Row", 100);
                // The caption changes between the press and the release.
                Gui::Group(isInteractable, [&] {
                    presses += Gui::Button(std::to_string(Time::GetFrameCount()), {90, 50});
                });
            });
            Gui::InputField("Name", name);
        });
    };

    // The label takes x from 100 to 200, so 150 misses the button and 250 hits it.
    Click(150, 120);
    EXPECT_EQ(presses, 0);
    Click(250, 120);
    EXPECT_EQ(presses, 1);
    isInteractable = false;
    Click(250, 120);
    EXPECT_EQ(presses, 1);

    // The click gives the field the focus that typed text needs.
    Click(150, 165);
    InputFeed::TypeText("Zoë");
    Step();
    EXPECT_EQ(name, "Zoë");
}

TEST_F(GuiTest, AScriptThatThrowsInsideAnAreaDoesNotStopTheNext) {
    bool isOn = false;
    Add<GuiProbe>().draw = [] { Gui::Panel({0, 0, 50, 50}, [] { throw std::runtime_error("broken"); }); };
    Add<GuiProbe>().draw = [&] { Gui::Toggle({300, 300, 100, 30}, "Fog", isOn); };

    Click(310, 310);
    EXPECT_TRUE(isOn);
    // One error for each of the three steps in a click.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

}  // namespace
