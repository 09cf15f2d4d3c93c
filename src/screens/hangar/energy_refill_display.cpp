#include "screens/hangar/energy_refill_display.h"

#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "progression/player_progress.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(EnergyRefillDisplay);

void EnergyRefillDisplay::Describe(Schema& schema) {
    schema.Field("panel", panel).Required();
    schema.Field("costRoot", costRoot).Required();
    schema.Field("readyTextKey", readyTextKey);
    schema.Field("timeText", timeText).Required();
    schema.Field("canAffordMarker", canAffordMarker).Required();
    schema.Field("cannotAffordMarker", cannotAffordMarker).Required();
}

void EnergyRefillDisplay::OnEnable() {
    costTexts = costRoot->GetComponentsInChildren<TextMesh>(Search::IncludeInactive);
    UiManager::OnViewRefreshing.AddWhileEnabled(this, &EnergyRefillDisplay::ListenIfReturning);
    UiManager::OnConditionUnmet.AddWhileEnabled(this, &EnergyRefillDisplay::ShowIfEligible);
    UiManager::OnConditionMet.AddWhileEnabled(this, &EnergyRefillDisplay::Hide);
    // The panel lies on the refill button, so it comes and goes with it: the map opening under the reward popup
    // clears the bar, and a reveal or the guide's end brings it back.
    UiManager::OnOpened.AddWhileEnabled(this, &EnergyRefillDisplay::HideNow);
    ShopItemVisuals::OnChanged.AddWhileEnabled(this, &EnergyRefillDisplay::ShowNowIfNotFull);
    RewardRevealScreen::OnRevealStarted.AddWhileEnabled(this, &EnergyRefillDisplay::ShowUnlessFull);
    RewardRevealScreen::OnRevealFinished.AddWhileEnabled(this, &EnergyRefillDisplay::ShowUnlessFull);
    // Back from a side scene the map refreshes its view before it first opens, while this still lies asleep under it.
    if (IsReturning()) return ListenIfReturning();
    // Disabled while shown, it heard no count change: the energy may have filled meanwhile, or fill from now on.
    if (panel->IsVisible() && !ListenIfNotFull()) Hide();
}

void EnergyRefillDisplay::OnDisable() { EnergyTimer::OnCountChanged.RemoveAll(this); }

void EnergyRefillDisplay::Update() {
    if (panel->IsVisible()) Refresh();
}

void EnergyRefillDisplay::Refresh() {
    const EnergyTimer& energy = EnergyTimer::GetInstance();
    const int cost = energy.GetRefillCost();
    for (const Ref<TextMesh>& text : costTexts) text->SetText(std::to_string(cost));
    const bool canAfford = PlayerProgress::GetStars() >= cost;
    canAffordMarker->SetActive(canAfford);
    cannotAffordMarker->SetActive(!canAfford);
    const int seconds = Mathf::CeilToInt(energy.GetSecondsToNext());
    timeText->SetText(seconds > 0 ? TextUtil::FormatClock(seconds) : Localization::Get(readyTextKey));
}

bool EnergyRefillDisplay::ListenIfNotFull() {
    if (EnergyTimer::GetInstance().IsFull()) return false;
    EnergyTimer::OnCountChanged.AddUnique(this, &EnergyRefillDisplay::HideIfFull);
    return true;
}

// The refill button shows after an event as after a stage, and a price that stayed away there left it bare.
void EnergyRefillDisplay::ShowIfEligible() {
    if (PlayerProgress::GetPhase() != PlayerProgress::phaseRegular) return;
    if (ListenIfNotFull()) ShowUnlessFull();
}

bool EnergyRefillDisplay::IsReturning() { return PrefsStore::GetInt(PrefKeys::returnedFromLevel) != 0; }

// Back from a side scene the refill button stays up as the new scene made it, so its price and wait come up with it.
void EnergyRefillDisplay::ListenIfReturning() {
    IsReturning() && !EnergyTimer::GetInstance().IsFull() ? ShowNowIfNotFull() : HideNow();
}

void EnergyRefillDisplay::ShowNowIfNotFull() {
    if (!ListenIfNotFull()) return;
    Refresh();
    panel->ShowImmediate(true);
}

void EnergyRefillDisplay::ShowUnlessFull() {
    Refresh();
    panel->Show(ListenIfNotFull());
}

void EnergyRefillDisplay::HideIfFull() {
    if (!EnergyTimer::GetInstance().IsFull()) return;
    EnergyTimer::OnCountChanged.RemoveAll(this);
    Hide();
}

void EnergyRefillDisplay::HideNow() { panel->ShowImmediate(false); }

void EnergyRefillDisplay::Hide() { panel->Show(false); }
