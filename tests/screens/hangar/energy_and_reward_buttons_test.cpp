/*
 * Opens hangar buttons on menu screens, touches them through a simulated hand and checks the
 * energy, stars, texts and looks that follow. Most tests get a screen with a single button from
 * OpenWith, while the last one opens a prefab that holds many. Events from ads, reachability and
 * the start button are raised by hand, and time is moved on explicitly, so a reading that depends
 * on time comes after the frames or seconds that it needs.
 */
#include "../../progression/progression_test.h"
#include "foundation/application_manager.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/ads/ad_event_hub.h"
#include "online/ads/ad_mediation.h"
#include "platform/particles/particle_system.h"
#include "platform/services/application.h"
#include "platform/text/text_mesh.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/hangar/free_reward_button.h"
#include "screens/hangar/menu_buttons.h"
#include "screens/popups/reward_ad_popup.h"
#include "ui/controls/tri_state_button.h"
#include "ui/ui_manager.h"
#include "ui/widgets/text_panel.h"

namespace {

class HangarButtonsTest : public ProgressionTest {
protected:
    /// Opens a screen with this one button in its middle.
    template <class Button>
    Button& OpenWith(const std::string& type, const std::string& fields = "", const std::string& otherScreens = "") {
        // The fields are pasted into the component's braces after the two common ones, so they
        // must be a comma-separated list with paths relative to the button. The other screens are
        // appended right behind "probe" and therefore have to begin with a comma, as in ",
        // screens/reward_ad".
        WriteAsset("prefabs/probe.yaml", R"(
name: Probe
layer: UI
components: {ScreenBase: {}, BoxCollider: {size: [100, 100, 20]}}
children:
  - name: Button
    components:
      BoxCollider: {size: 4}
      )" + type + ": {hitCollider: ., clickMode: Release, " +
                                             fields + R"(}
    children:
      - {name: Text, components: {TextMesh: {}}}
      - {name: Badge}
)");
        SpawnMenus("probe" + otherScreens);
        RunFrames();
        Open("Probe");
        // The lookup goes by the C++ type, so the template argument and the type string must mean
        // the same component, or there is nothing to dereference.
        return *FindObjectOfType<Button>();
    }
};

TEST_F(HangarButtonsTest, PlayShowsTheUnitItIsAboutToSpendAndNeedsEnergy) {
    auto& play = OpenWith<EnergyPlayButton>(
        "EnergyPlayButton", "countText: ./Text, energyColor: {color: '#ffffff'}, emptyColor: {color: '#ff0000'}");
    const EventCounter pressed(EnergyPlayButton::OnPlayPressed);
    Energy().SetCount(3);
    // While the finger is down, the text already leaves out the unit that a release would spend: 3
    // held shows as 2/20.
    Hand::Press(At(0, 0));
    EXPECT_EQ(play.GetComponentInChildren<TextMesh>()->GetText(), "2/20");
    // The collider is 4 wide, so 9 units up is well outside it. Letting go there cancels the
    // press, and the text returns to 3/20.
    Hand::Move(At(0, 9));
    Hand::Release();
    EXPECT_EQ(play.GetComponentInChildren<TextMesh>()->GetText(), "3/20");

    Hand::Tap(At(0, 0));
    Energy().SetCount(0);
    // The button is made interactable by force, so that the tap at zero energy meets the button's
    // own check for energy. The final count of 1 comes from the one tap made with 3 units in hand;
    // neither the cancelled press nor this one adds to it.
    play.SetInteractable(true);
    Hand::Tap(At(0, 0));
    EXPECT_EQ(pressed.Count(), 1);
}

TEST_F(HangarButtonsTest, ARefillTakesExactlyItsPrice) {
    OpenWith<EnergyRefillButton>("EnergyRefillButton");
    Energy().SetCount(0);
    // The baseline is the count that Tick returns, not an assumed 0.
    const int count = Energy().Tick();
    // The stars cover one refill exactly. The first tap takes them all, and the second finds none
    // left, so it adds no energy and cannot push the stars below 0.
    PlayerProgress::SetStars(Energy().GetRefillCost());
    Hand::Tap(At(0, 0));
    Hand::Tap(At(0, 0));
    EXPECT_EQ(Energy().GetCount(), count + 1);
    EXPECT_EQ(PlayerProgress::GetStars(), 0);
}

TEST_F(HangarButtonsTest, TheAdButtonGivesAUnitAtEveryClickItselfAndGoesOnceAnAdIsWatched) {
    auto& button = OpenWith<EnergyAdButton>("EnergyAdButton", "", ", screens/reward_ad");
    const EventCounter offers(RewardAdPopup::OnOpened);
    Energy().SetCount(0);
    Hand::Tap(At(0, 0));
    Hand::Tap(At(0, 0));
    RunSeconds(1);
    EXPECT_EQ(Energy().GetCount(), 2) << "whether or not an ad ran";
    EXPECT_EQ(offers.Count(), 0) << "the popup would offer the same unit again";

    // An ad that ends without being watched, reported as false, leaves the button usable. The
    // report with true disables and hides it.
    AdMediation::OnAdFinished.Raise(AdPlacementNames::energy, false);
    EXPECT_TRUE(button.IsInteractable());
    AdMediation::OnAdFinished.Raise(AdPlacementNames::energy, true);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(button.IsVisibleInHierarchy());
}

TEST_F(HangarButtonsTest, TheRewardPanelTurnsReadyWithoutATouch) {
    auto& panel =
        OpenWith<TextPanel>("TextPanel", "timeTexts: [./Text], waitingObjects: [./Text], readyObjects: [./Badge]");
    // Of the hour, 1.5 seconds are left, and the text rounds them up to 00:00:02. Two more seconds
    // then carry the panel past the end with no touch at all.
    Rewards().SetElapsed(3598.5f);
    RunFrames(2);
    EXPECT_EQ(panel.GetComponentInChildren<TextMesh>()->GetText(), "00:00:02");
    RunSeconds(2);
    EXPECT_EQ(panel.GetLook(), TextPanel::Look::Ready);
    // The text is one of the waiting objects, which are switched off in the Ready look, so the
    // search for an active one comes back empty.
    EXPECT_FALSE(panel.GetComponentInChildren<TextMesh>());
}

TEST_F(HangarButtonsTest, TheRewardPanelShowsALostConnectionAndLooksAgainAfterAnAd) {
    auto& panel = OpenWith<TextPanel>("TextPanel", "waitingObjects: [./Text], offlineObjects: [./Badge]");
    ASSERT_EQ(panel.GetLook(), TextPanel::Look::Waiting);
    Application::OverrideReachability(false);
    // The look follows the value that the event carries: with the connection already overridden as
    // lost, a report of true still leaves the panel waiting.
    ApplicationManager::OnReachabilityChecked.Raise(true);
    EXPECT_EQ(panel.GetLook(), TextPanel::Look::Waiting);
    ApplicationManager::OnReachabilityChecked.Raise(false);
    EXPECT_EQ(panel.GetLook(), TextPanel::Look::Offline);

    Application::OverrideReachability(true);
    auto& network = Add<AdEventHub>();
    // The second failure comes 1.5 seconds after the first. The panel is still offline 1.5 seconds
    // after that one, and is back to waiting by 2.5 seconds after it.
    AdEventHub::OnAdFailed.Raise(network);
    RunSeconds(1.5f);
    AdEventHub::OnAdFailed.Raise(network);
    RunSeconds(1.5f);
    EXPECT_EQ(panel.GetLook(), TextPanel::Look::Offline);
    RunSeconds(1);
    EXPECT_EQ(panel.GetLook(), TextPanel::Look::Waiting);
}

// The first reward also waits for the first flights, which a tap on the button counts down until they are flown.
TEST_F(HangarButtonsTest, TheFreeRewardBadgeShowsFromWhenATapClaimsUntilTheClaim) {
    // One flight short of what the first reward asks for, so that the hour can pass without the
    // badge showing. The start event below supplies the missing flight.
    PrefsStore::SetInt(PrefKeys::playCount, Rewards().GetPlaysLeft() - 1);
    auto& button = OpenWith<FreeRewardButton>("FreeRewardButton", "fill: ./Text, rootObject: ./Badge");
    EXPECT_FALSE(button.IsRootActive());
    PauseFor(3601);
    RunSeconds(3);
    EXPECT_FALSE(button.IsRootActive()) << "the hour has passed, but a flight is still to fly";
    EXPECT_FALSE(FreeRewardButton::IsRewardOnOffer());
    UiManager::OnStartPressed.Raise();
    RunSeconds(3);
    EXPECT_TRUE(button.IsRootActive());
    Rewards().GrantReward();
    EXPECT_FALSE(button.IsRootActive());
}

TEST_F(HangarButtonsTest, TheSparePageShowsEachButtonThatNoScreenUsesDoingItsPart) {
    // The stage state is stored before the screen is spawned, so that the LevelState button finds
    // its stage done when it appears.
    PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, 1), 2);
    SpawnMenus("screens/spare_buttons");
    RunFrames();
    Open("SpareButtons");
    const auto find = [](const std::string& name) -> GameObject& {
        return *GameObject::Find("SpareButtons/View/" + name);
    };
    const auto tap = [&](const std::string& name) {
        // The tap is aimed at the button's place in the world, so it goes through the same hit
        // test as a player's touch.
        const Vector3 place = find(name).GetTransform().GetPosition();
        Hand::Tap(At(place.x, place.y));
        RunFrames(2);
    };
    EXPECT_TRUE(find("LevelState").GetComponent<TouchButton>()->IsInteractable()) << "the selected stage is done";

    // Pressing the reporter that cannot be used points at the free reward; the usable one does not.
    const EventCounter reported(PressReportButton::OnPressed);
    ParticleSystem& sparkle = *find("FreeReward/Sparkle").GetComponent<ParticleSystem>();
    TouchButton& report = *find("Report").GetComponent<TouchButton>();
    // The usable case goes first, while nothing has started the sparkle yet. In the other order it
    // might still be playing from the previous tap.
    for (const bool isUsable : {true, false}) {
        report.SetInteractable(isUsable);
        tap("Report");
        EXPECT_EQ(sparkle.IsPlaying(), !isUsable);
    }
    // Both taps raise the event, the one on the unusable button included.
    EXPECT_EQ(reported.Count(), 2);

    TriStateButton& button = *find("Blocked").GetComponent<TriStateButton>();
    using State = TriStateButton::State;
    // Of these three, Done alone blocks the button. The state made from the number 3 is kept as
    // given and leaves it usable.
    for (const auto& [state, isUsable] : {std::pair{State::Done, false}, {State::Usable, true}, {State(3), true}}) {
        button.SetState(state);
        EXPECT_EQ(button.GetState(), state);
        EXPECT_EQ(button.IsInteractable(), isUsable) << static_cast<int>(state);
    }
}

}  // namespace
