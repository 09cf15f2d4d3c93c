/*
 * Defines the small buttons of the main menu, which add their own reaction to a click, a start or
 * a changed value. ModeVisibleButton is the larger one: it follows the map's events to show itself
 * in the mode it belongs to, and Mode2VisibleButton reuses all of that by overriding IsForEvents.
 * Its page subscription is switched on and off as the map opens, idles and reveals rewards.
 */
#include "screens/hangar/menu_buttons.h"

#include "foundation/game_state.h"
#include "platform/particles/particle_system.h"
#include "progression/player_progress.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "ui/controls/value_control_base.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(PlainMenuButton);
VELTRANE_COMPONENT(LevelStateButton);
VELTRANE_COMPONENT(PressReportButton);
VELTRANE_COMPONENT(ParticleBurstButton);
VELTRANE_COMPONENT(ModeVisibleButton);
VELTRANE_COMPONENT(Mode2VisibleButton);
VELTRANE_COMPONENT(ValueToggleButton);

namespace {

bool IsRegularPlay() { return PlayerProgress::GetPhase() == PlayerProgress::phaseRegular; }

}  // namespace

void LevelStateButton::Start() {
    TouchButton::Start();
    // Judged once, for the level selected at the time of Start.
    SetInteractable(GameState::IsLevelMarkedDone(PlayMode::Campaign, GameState::GetLevel()));
}

void PressReportButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    // FreeRewardButton listens to this and plays its particles when the pressed button is not
    // interactable.
    OnPressed.Raise(*this);
}

void ParticleBurstButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("burst", burst).Required();
}

void ParticleBurstButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    burst->Play();
}

void ModeVisibleButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, [this] {
        // On return from a level a button that fits the mode keeps the visibility it has.
        if (!HasReturnedFromLevel() || !FitsMode()) HideAtOnce();
    });
    UiManager::OnViewRefreshed.Add(this, [this] { FollowSelection(true); });
    UiManager::OnConditionUnmet.Add(this, [this] {
        if (FitsMode() && IsRegularPlay()) Show();
    });
    if (!IsForEvents()) ShopItemVisuals::OnChanged.Add(this, &ModeVisibleButton::ShowAtOnce);
    FollowOffers();
    FollowRewardPopup();
    FollowQuitPopup();
}

void ModeVisibleButton::FollowOffers() {
    UiManager::OnOpened.Add(this, [this] {
        if (FitsMode()) HideAtOnce();
        // Without this a page selected later would reach OnPageSelected and bring the hidden
        // button back.
        FollowSelection(false);
    });
    UiManager::OnConditionMet.Add(this, [this] {
        Hide();
        FollowSelection(false);
    });
    RewardRevealScreen::OnRevealStarted.Add(this, [this] {
        if (FitsMode()) Show();
        FollowSelection(true);
    });
}

// True when both sides agree: mode 2 with an event button, or another mode with a regular one.
bool ModeVisibleButton::FitsMode() const { return GameState::IsMode2() == IsForEvents(); }

void ModeVisibleButton::FollowSelection(bool follow) {
    // Removing first means that two calls with true in a row still leave a single subscription.
    UiManager::OnPageSelected.Remove(this, &ModeVisibleButton::OnPageSelected);
    if (follow) UiManager::OnPageSelected.Add(this, &ModeVisibleButton::OnPageSelected);
}

// Event buttons skip the check for regular play. A false result hides the button, so this handles
// both directions.
void ModeVisibleButton::OnPageSelected() { ShowImmediate(FitsMode() && (IsForEvents() || IsRegularPlay())); }

void ValueToggleButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("valueControl", valueControl).Required();
    schema.Field("alternateValue", alternateValue);
    schema.Field("normalValue", normalValue);
}

void ValueToggleButton::Init() {
    TouchButton::Init();
    valueControl->OnChanged.Add(this, &ValueToggleButton::OnValueChanged);
}

void ValueToggleButton::OnValueChanged(float value) {
    // Values are compared exactly, and others leave the look alone: with the defaults, 1 gives the
    // alternate look, 0 the normal one, and 0.5 changes nothing.
    if (value == alternateValue || value == normalValue) SetAlternate(value == alternateValue);
}
