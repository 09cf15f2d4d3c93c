/*
 * Checks which of several stacked screens gets a touch, a key or a command, and how the manager
 * keeps its list and stack when screens close or are destroyed. Most tests open the screens made
 * by SpawnThree and read the logs of the probe screens. The others look at the camera's size and
 * at a modal panel that lies inside a screen.
 */
#include "foundation/input_layer.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/modal_panel.h"
#include "ui/probe_screen.h"

// The header with ProbeScreen is shared by several test files, and screens name the type in their
// text. This line stands in one of them.
VELTRANE_COMPONENT(ProbeScreen);

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenManagerTest : public ProbeScreenTest {
protected:
    ScreenManager& SpawnThree() {
        // Pause and Buy lie at the same place, so a tap there shows which screen is on top. Yes
        // lies 40 to the right, where neither of them reaches. Only the hud lets through touches
        // that none of its controls takes.
        WriteScreen("hud", "{name: Pause, prefab: ui/icon_button}", "passUntakenTouches: true");
        WriteScreen("page", "{name: Buy, prefab: ui/icon_button}");
        WriteScreen("popup", "{name: Yes, prefab: ui/icon_button, position: [40, 0, 0]}", "modal: true");
        return SpawnMenus("hud, page, popup");
    }
};

TEST_F(ScreenManagerTest, OnlyTouchesThatNoScreenTakesReachTheGame) {
    ScreenManager& manager = SpawnThree();
    EventCounter gamePresses(InputLayer::OnPointerDown);
    Hand::Tap(At(0, 0));
    EXPECT_EQ(gamePresses.Count(), 1) << "all screens are closed";
    EXPECT_THAT(Get("popup").Take(), IsEmpty()) << "starting hidden is silent";

    manager.ShowScreen("hud");
    Hand::Tap(At(0, 0));
    EXPECT_EQ(gamePresses.Count(), 2) << "still fading in";
    RunSeconds(1);
    // The first tap hits Pause and goes no further. The second hits no control, and the hud passes
    // it on, which makes the third press for the game.
    Hand::Tap(At(0, 0));
    Hand::Tap(At(50, 50));
    EXPECT_EQ(gamePresses.Count(), 3);
    EXPECT_THAT(Get("hud").Take(), ElementsAre("Pause"));

    Open("page");
    Hand::Tap(At(0, 0));
    // The page is open above the hud and does not pass on touches, so this tap is lost to the hud
    // and to the game alike.
    Hand::Tap(At(50, 50));
    EXPECT_EQ(gamePresses.Count(), 3);
    EXPECT_THAT(Get("page").Take(), ElementsAre("Buy"));
    EXPECT_THAT(Get("hud").Take(), IsEmpty());
}

TEST_F(ScreenManagerTest, AModalScreenStaysOnTopUntilItHides) {
    ScreenManager& manager = SpawnThree();
    Open("popup");
    Open("page");
    // A smaller z is nearer to the camera. The popup was opened first but must stay in front of
    // the page.
    EXPECT_LT(Get("popup").GetTransform().GetPosition().z, Get("page").GetTransform().GetPosition().z);
    // This lands on the page's Buy button behind the popup and must be swallowed. Only the next
    // tap finds a control of the popup.
    Hand::Tap(At(0, 0));
    Hand::Tap(At(40, 0));
    InputLayer::SetTouchEnabled(false);
    // Back must be ignored while touches are off, and again below while the popup is already
    // closing, so of three key presses just one reaches the log.
    Hand::HitKey(KeyCode::Escape);
    InputLayer::SetTouchEnabled(true);
    Hand::HitKey(KeyCode::Escape);
    manager.CloseScreen("popup");
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(1);
    EXPECT_THAT(Get("popup").Take(), ElementsAre("Yes", "back", "hidden"));
    EXPECT_TRUE(manager.IsCurrentScreen("page"));
    EXPECT_EQ(manager.GetStackCount(), 1);
    Hand::Tap(At(0, 0));
    EXPECT_THAT(Get("page").Take(), ElementsAre("Buy"));
}

TEST_F(ScreenManagerTest, ScreensSurviveBeingSwitchedOffButNotBeingDestroyed) {
    ScreenManager& manager = SpawnThree();
    manager.GetGameObject().SetActive(false);
    manager.GetGameObject().SetActive(true);
    Open("page");
    // The hidden entry is there without a frame being run, so an immediate close still tells the
    // screen that it was hidden.
    Get("page").CloseImmediate();
    EXPECT_THAT(Get("page").Take(), ElementsAre("hidden"));

    Open("popup");
    // The popup is destroyed while it is open, so the manager has to drop it from the stack as
    // well as from its list. Otherwise the page opened next would not be alone on the stack.
    DestroyImmediate(Get("popup").GetGameObject());
    EXPECT_EQ(manager.GetScreenCount(), 2);
    EXPECT_THROW(manager.GetScreenByName("popup"), std::out_of_range);
    Open("page");
    EXPECT_TRUE(manager.IsCurrentScreen("page"));
    EXPECT_EQ(manager.GetStackCount(), 1);
}

TEST_F(ScreenManagerTest, TheViewKeepsItsWidthOnANarrowScreen) {
    const Camera& camera = *SpawnMenus("").uiCamera;
    // The size is half the height of the view, and half the width is that size times width over
    // height. At 600 by 800 this is 100 * 0.75 = 75. At 450 by 900 a size of 100 would show only
    // 50, so it grows to 150 to keep 75. A wide screen keeps 100.
    for (const auto [width, height, size] : {std::array{600, 800, 100}, {450, 900, 150}, {1000, 800, 100}}) {
        Screen::SetDisplay(width, height, 96);
        RunFrames(2);
        EXPECT_FLOAT_EQ(camera.orthographicSize, static_cast<float>(size));
    }
}

TEST_F(ScreenManagerTest, APopupInsideAScreenTakesItsTouchesAndCommandsAndCoversItsBars) {
    WriteScreen(
        "page",
        "{name: Back, prefab: ui/icon_button, position: [-40, 0, -22]}, "
        "{name: Question, position: [0, 0, -20], components: {ColorFade: {duration: 0.1, startMode: HideOnWake}, "
        "ModalPanel: {}}, children: [{name: Yes, prefab: ui/icon_button, position: [40, 0, 0]}, "
        "{name: Shade, position: [0, 0, 4], components: {SpriteRenderer: {sprite: {size: [600, 420]}}}}]}",
        "focusedControl: ./View/Back");
    ScreenManager& manager = SpawnMenus("page");
    Open("page");
    // Starts from infinity and keeps the smallest z of the renderers' bounds, the point of the
    // part that is nearest to the camera.
    const auto nearestZ = [](const Component& part) {
        float nearest = Mathf::Infinity;
        for (const Ref<Renderer>& renderer : part.GetComponentsInChildren<Renderer>()) {
            nearest = std::min(nearest, renderer->GetBounds().GetMin().z);
        }
        return nearest;
    };
    // The panel hides itself on waking, so the search has to include inactive objects.
    const Ref<ModalPanel> panel = Get("page").GetComponentsInChildren<ModalPanel>(Search::IncludeInactive).front();
    ShowHideTransition& question = *panel->GetComponent<ShowHideTransition>();
    question.Show(true);
    RunSeconds(1);
    Hand::Tap(At(-40, 0));
    Hand::Tap(At(40, 0));
    // Back has the focus of the screen, but while the panel is up neither the tap on it nor the
    // submit command may press it.
    manager.Navigate(NavigationCommands::submit);
    EXPECT_THAT(Get("page").Take(), ElementsAre("Yes"));
    // The shade is the last child and so the last renderer. By its own offsets it lies at -20 + 4
    // = -16, behind Back at -22, so it covers the bar only if the shown panel is brought forward.
    const Ref<Renderer> shade = panel->GetComponentsInChildren<Renderer>().back();
    EXPECT_LT(shade->GetBounds().center.z, nearestZ(*Get("page").FindControl("Back"))) << "the shade covers the bar";

    question.Show(false);
    RunSeconds(1);
    Hand::Tap(At(-40, 0));
    manager.Navigate(NavigationCommands::submit);
    // With the panel gone the tap and the command both reach Back again, which gives two entries.
    EXPECT_THAT(Get("page").Take(), ElementsAre("Back", "Back"));
}
