/*
 * Sells the next unit of energy for stars and offers itself on the map while energy is short. The
 * handlers added in Init choose when to show it, mostly through WatchCountIfNotFull, which also
 * arms OnCountChanged to hide it once the counter fills. Update matches its usability to the star
 * balance, and Click takes the payment.
 */
#include "foundation/prefs_store.h"
#include "progression/energy_timer.h"
#include "progression/player_progress.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(EnergyRefillButton);

namespace {
bool IsAffordable() { return PlayerProgress::GetStars() >= EnergyTimer::GetInstance().GetRefillCost(); }
}  // namespace

void EnergyRefillButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, [this] {
        if (!HasReturnedFromLevel() || !WatchCountIfNotFull()) HideAtOnce();
    });
    UiManager::OnConditionUnmet.Add(this, [this] {
        if (PlayerProgress::GetPhase() == PlayerProgress::phaseRegular && WatchCountIfNotFull()) Show();
    });
    ShopItemVisuals::OnChanged.Add(this, [this] {
        if (WatchCountIfNotFull()) ShowAtOnce();
    });
    UiManager::OnOpened.Add(this, &EnergyRefillButton::HideAtOnce);
    UiManager::OnConditionMet.Add(this, &EnergyRefillButton::Hide);
    RewardRevealScreen::OnRevealStarted.Add(this, [this] { SetVisible(WatchCountIfNotFull()); });
    // An item of energy capacity granted by the reveal leaves the counter short of full.
    RewardRevealScreen::OnRevealFinished.Add(this, [this] {
        // A full counter changes nothing here, whereas the handler for the start of the reveal
        // hides the button in that case.
        if (WatchCountIfNotFull()) SetVisible(true);
    });
    QuitConfirmPopup::OnOpened.Add(this, [this] {
        SetInteractable(false);
        // Update has to stop as well, or it would make an affordable button interactable again
        // under the popup. Enabling it on close restores the right state.
        SetEnabled(false);
    });
    QuitConfirmPopup::OnClosed.Add(this, [this] { SetEnabled(true); });
}

void EnergyRefillButton::Update() {
    if (IsAffordable() != IsInteractable()) SetInteractable(IsAffordable());
}

void EnergyRefillButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    EnergyTimer& energy = EnergyTimer::GetInstance();
    if (energy.IsCountLocked() || energy.IsFull() || !IsAffordable()) return;
    // The cost is widened to 64 bits before the minus sign, so a cost of 20 is passed as -20
    // without int overflow. It is read and paid before SkipToNext changes the energy.
    PlayerProgress::SetStars(PrefsStore::AddToCount(PlayerProgress::GetStars(), -std::int64_t{energy.GetRefillCost()}));
    energy.SkipToNext();
    OnPressed.Raise();
}

bool EnergyRefillButton::WatchCountIfNotFull() {
    if (EnergyTimer::GetInstance().IsFull()) return false;
    EnergyTimer::OnCountChanged.AddUnique(this, &EnergyRefillButton::OnCountChanged);
    return true;
}

void EnergyRefillButton::OnCountChanged() {
    // Partial gains keep the subscription: going from 3 to 4 of 5 does nothing, and reaching 5
    // unsubscribes and hides.
    if (!EnergyTimer::GetInstance().IsFull()) return;
    EnergyTimer::OnCountChanged.Remove(this, &EnergyRefillButton::OnCountChanged);
    Hide();
}
