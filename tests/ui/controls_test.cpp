/*
 * Puts simulated fingers on buttons, toggles and sliders and checks the clicks, looks, sounds and
 * events that follow. Show places the given YAML on a screen named page and returns the requested
 * component; other controls are fetched from that screen by name. TakeClicks returns the names
 * clicked so far and empties the list, so an expectation covers just the touches since the
 * previous one.
 */
#include "foundation/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "ui/controls/slider_control.h"
#include "ui/controls/touch_button.h"
#include "ui/controls/touch_toggle.h"
#include "ui/probe_screen.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public ProbeScreenTest {
protected:
    static bool Shows(const Component& control, const char* look) {
        return control.GetTransform().Find(look)->GetGameObject().IsActiveSelf();
    }
};

TEST_F(ControlsTest, EachKindClicksWhenItsModeSays) {
    Show<ScreenBase>(R"(
        {name: Button, prefab: ui/icon_button}, {name: Toggle, prefab: ui/toggle, position: [0, 30, 0]},
        {name: Plain, position: [0, 60, 0], components: {BoxCollider: {size: 10}, TouchControlBase: {hitCollider: .}}})");
    struct Case {
        ClickMode mode;
        float heldSeconds;
        float releaseX;
        int clicks;
    };
    for (const char* name : {"Button", "Toggle", "Plain"}) {
        TouchControlBase& control = *Get("page").FindControl(name);
        const float y = control.GetTransform().GetPosition().y;
        // Press clicks at once, wherever the finger ends. Release needs the finger to end on the
        // control. Tap needs only a short hold: 0.1 seconds counts even when the finger ends 50
        // units away, while 0.5 does not count even on the spot.
        for (const Case& each : {Case{ClickMode::Press, 0.5f, 50, 1},
                                 {ClickMode::Release, 0.5f, 0, 1},
                                 {ClickMode::Release, 0.1f, 50, 0},
                                 {ClickMode::Tap, 0.1f, 50, 1},
                                 {ClickMode::Tap, 0.5f, 0, 0}}) {
            control.clickMode = each.mode;
            Hand::Press(At(0, y));
            RunSeconds(each.heldSeconds);
            Hand::Move(At(each.releaseX, y));
            Hand::Release();
            EXPECT_EQ(TakeClicks().Count(), each.clicks) << name << " in mode " << static_cast<int>(each.mode);
        }
    }
    const TouchToggle& toggle = *Get("page").GetComponentInChildren<TouchToggle>();
    EXPECT_TRUE(toggle.IsOn() && Shows(toggle, "On") && !Shows(toggle, "Off")) << "only the release flips it";
}

TEST_F(ControlsTest, ADisabledButtonLooksAndSoundsSoAndLetsTheTouchThrough) {
    TouchButton& button =
        Show<TouchButton>("{name: Front, prefab: ui/icon_button}, {name: Behind, prefab: ui/icon_button}");
    const ScreenManager& manager = ScreenManager::GetInstance();
    GameState::SetVolumeA(0.25f);
    Hand::Press(At(0, 0));
    EXPECT_TRUE(Shows(button, "Pressed") && !Shows(button, "Normal"));
    EXPECT_EQ(manager.sharedAudioSource->GetClip(), manager.clickClip);
    EXPECT_EQ(manager.sharedAudioSource->GetVolume(), 0.25f);
    Hand::Release();

    button.SetInteractable(false);
    // Behind lies at the same place as Front. Clicking on press, it reports the touch that the
    // disabled Front lets through; the "Front" in the list below comes from the release before
    // that.
    Get("page").FindControl("Behind")->clickMode = ClickMode::Press;
    Hand::Tap(At(0, 0));
    EXPECT_TRUE(Shows(button, "Disabled") && !Shows(button, "Normal"));
    EXPECT_THAT(TakeClicks(), ElementsAre("Front", "Behind"));
    // With Behind hidden, the touch meets only the disabled button, and the clip that is left is
    // the one for a disabled press.
    Get("page").FindControl("Behind")->SetVisible(false);
    Hand::Press(At(0, 0));
    EXPECT_EQ(manager.sharedAudioSource->GetClip(), manager.defaultPressDisabledClip);
}

TEST_F(ControlsTest, AButtonWhoseReleaseWasLostDoesNotSwallowTheNextPress) {
    TouchButton& stuck =
        Show<TouchButton>("{prefab: ui/icon_button}, {name: Other, prefab: ui/icon_button, position: [40, 0, 0]}");
    Hand::Press(At(0, 0));
    // Without a current screen the release does not reach the button, which stays pressed. The
    // next press elsewhere has to click its own control and also put this one back to its normal
    // look.
    ScreenManager::GetInstance().SetCurrentScreen(nullptr);
    Hand::Release();
    ASSERT_TRUE(stuck.IsPressed());
    Hand::Tap(At(40, 0));
    EXPECT_THAT(TakeClicks(), ElementsAre("Other"));
    EXPECT_TRUE(Shows(stuck, "Normal"));
}

TEST_F(ControlsTest, AButtonSwitchedOffWhileHeldClearsItsParticles) {
    TouchButton& button = Show<TouchButton>(R"(
        {prefab: ui/icon_button, components: {TouchButton: {particles: [./Sparks]}},
         children: [{name: Sparks, components: {ParticleSystem: {playOnAwake: false, emissionRate: 100}}}]})");
    const ParticleSystem& sparks = *button.GetComponentInChildren<ParticleSystem>();
    Hand::Press(At(0, 0));
    // Five frames at 100 particles a second give about eight, and since playOnAwake is off, they
    // come from the press.
    RunFrames(5);
    ASSERT_GT(sparks.GetParticleCount(), 0);
    button.SetEnabled(false);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(sparks.GetParticleCount(), 0);
}

TEST_F(ControlsTest, AHardPressFiresOnceAndTakesThePlaceOfTheClick) {
    TouchButton& button =
        Show<TouchButton>("{prefab: ui/icon_button, components: {TouchButton: {hardPressEnabled: true}}}");
    EventCounter hardPresses(button.OnHardPress);
    Hand::PressHard(At(0, 0));
    RunFrames(5);
    Hand::ReleaseHard();
    EXPECT_THAT(TakeClicks(), IsEmpty());
    // An ordinary press on the same button clicks again, so the hard press took away only its own
    // click.
    Hand::Drag(At(0, 0), At(1, 0));
    EXPECT_EQ(TakeClicks().Count(), 1);
    EXPECT_EQ(hardPresses.Count(), 1);
}

TEST_F(ControlsTest, NavigationSubmitsAndSkipsWhatCannotBeUsed) {
    WriteScreen("page", R"(
        {name: First, prefab: ui/icon_button, components: {TouchButton: {focusNode: {neighbours1: [../Dead, ../Last]}}}},
        {name: Dead, prefab: ui/icon_button, components: {TouchButton: {interactable: false}}},
        {name: Last, prefab: ui/icon_button})",
                "focusedControl: ./View/First");
    ScreenManager& manager = SpawnMenus("page");
    Open("page");
    List<std::string> asked;
    // The handler only records which control was asked for, so the focus stays on First and submit
    // clicks that. One of the two directions leads through neighbours1, past Dead to Last; the
    // other has no neighbours and asks for nothing.
    Get("page").FindControl("First")->onFocusRequest.Add(
        this, [&](TouchControlBase& next) { asked.push_back(next.GetName()); });
    for (const int command : {NavigationCommands::left, NavigationCommands::right, NavigationCommands::submit}) {
        manager.Navigate(command);
    }
    EXPECT_THAT(asked, ElementsAre("Last"));
    EXPECT_THAT(TakeClicks(), ElementsAre("First"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndWaitsAtItsEnd) {
    SliderControl& slider = Show<SliderControl>("{prefab: ui/slider}");
    // A value below 0 leaves the handle at the left end, x -30, where the press takes hold of it.
    // The track is 60 long, so moving by 15 gives 0.25.
    slider.SetValue(-0.2f);
    Hand::Press(At(-30, 0));
    Hand::Move(At(-15, 0));
    EXPECT_NEAR(slider.GetValue(), 0.25f, 0.01f);
    EXPECT_NEAR(slider.GetTransform().GetPosition().x, -15, 0.5f);
    EXPECT_NEAR(slider.GetTransform().Find("../Fill")->GetLocalScale().x, 0.25f, 0.01f);
    Hand::Move(At(70, 0));
    // 45 still lies beyond the end at 30, so coming back from 70 does not lower the value.
    Hand::Move(At(45, 0));
    EXPECT_EQ(slider.GetValue(), 1);
}

TEST_F(ControlsTest, ASecondFingerElsewhereEndsASlidersDrag) {
    SliderControl& slider = Show<SliderControl>(R"({components: {
        BoxCollider: {size: 10}, VerticalSliderControl: {hitCollider: ., length: 40, value: 0}}})");
    EventCounter changes(slider.OnChanged);
    EventCounter ends(slider.OnDragEnded);
    Hand::Press(At(0, 0));
    Hand::Move(At(0, 4));
    RunFrames(3);
    Hand::Press(At(50, 50), 1);
    // The first finger had reached 4 of 40, which is 0.1. The second finger ended the drag, so
    // going on to 30 neither changes the value nor raises another event.
    Hand::Move(At(0, 30));
    EXPECT_NEAR(slider.GetValue(), 0.1f, 0.01f);
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(ends.Count(), 1);
}
