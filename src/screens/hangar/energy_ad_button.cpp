/*
 * Offers an ad for energy while there is none and withdraws the offer once there is some.
 * WatchCountIfEmpty is the gate for showing: it refuses while energy is left, and otherwise
 * registers for the count, so that a refill takes the button and its glow away. SetVisible turns a
 * request to show into a hide when the ad cap is reached.
 */
#include "foundation/names.h"
#include "online/ads/ad_mediation.h"
#include "progression/energy_timer.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "ui/ui_manager.h"
#include "world/object_pool.h"

VELTRANE_COMPONENT(EnergyAdButton);

void EnergyAdButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("glow", glow);
}

void EnergyAdButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, [this] {
        // The order matters: without a return from a level the second test is not run, so no watch
        // on the count is added for a button that is being hidden.
        if (!HasReturnedFromLevel() || !WatchCountIfEmpty()) HideAtOnce();
    });
    UiManager::OnConditionUnmet.Add(this, [this] {
        if (WatchCountIfEmpty()) Show();
    });
    RewardRevealScreen::OnRevealStarted.Add(this, [this](bool isNotice) {
        if (WatchCountIfEmpty()) SetVisible(!isNotice);
    });
    UiManager::OnOpened.Add(this, &EnergyAdButton::WithdrawAtOnce);
    UiManager::OnConditionMet.Add(this, &EnergyAdButton::Withdraw);
    AdMediation::OnAdFinished.Add(this, &EnergyAdButton::OnAdFinished);
    FollowQuitPopup();
}

void EnergyAdButton::SetVisible(bool visible) {
    visible = visible && !AdMediation::IsCapReached(AdPlacementNames::energy);
    TouchButton::SetVisible(visible);
    if (visible) CheckAvailability();
}

void EnergyAdButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    AdMediation::ShowPlacement(AdPlacementNames::energy);
    EnergyTimer& energy = EnergyTimer::GetInstance();
    energy.SetCount(energy.GetCount() + 1);
}

bool EnergyAdButton::WatchCountIfEmpty() {
    if (EnergyTimer::GetInstance().HasEnergy()) return false;
    EnergyTimer::OnCountChanged.AddUnique(this, &EnergyAdButton::OnCountChanged);
    return true;
}

void EnergyAdButton::OnCountChanged(int count) {
    // A change that leaves the count at 0 keeps the watch. The first count of 1 or more ends it,
    // and WatchCountIfEmpty adds it again when the energy is next found empty.
    if (count < 1) return;
    EnergyTimer::OnCountChanged.Remove(this, &EnergyAdButton::OnCountChanged);
    Withdraw();
}

void EnergyAdButton::OnAdFinished(const std::string& placement, bool completed) {
    // The placement need only contain the energy name, so a longer name around it counts too.
    if (!completed || !Text::Contains(placement, AdPlacementNames::energy)) return;
    SetInteractable(false);
    WithdrawAtOnce();
}

void EnergyAdButton::CheckAvailability() {
    SetInteractable(true);
    SetGlowing(true);
}

void EnergyAdButton::Withdraw() {
    Hide();
    SetGlowing(false);
}

void EnergyAdButton::WithdrawAtOnce() {
    HideAtOnce();
    SetGlowing(false);
}

void EnergyAdButton::SetGlowing(bool glowing) {
    if (glow) ObjectPool::SetActiveWithParticles(glow, glowing);
}
