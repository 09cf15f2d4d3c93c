/*
 * Runs a short tutorial as a chain of events rather than by polling. A view refresh decides
 * whether the guide is active and subscribes its handlers; the shop screen, as it opens, calls
 * ApplyFirstPrice before it sets up its panels and ShowIntro after that. Closing the intro leads
 * through UpdateStep to an arrow on the buy button, the purchase leads to a waiting message, and
 * the end of the wait puts an arrow on that message. Closing the message then frees the back
 * button and may point at it. The handlers share the step and the active flag, and Cancel ends the
 * guide early.
 */
#include "screens/shop/shop_item_visuals.h"

#include "platform/particles/particle_system.h"
#include "progression/upgrades/upgrade_price_table.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/shop/countdown_prompt.h"
#include "screens/shop/upgrade_info_popup.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "ui/controls/touch_button.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(ShopItemVisuals);

namespace {

bool HasUpgraded() { return PlayerProgress::GetUpgradeLevel0() > 0; }

void SetButtonsActive(const UpgradeShopPanel& panel, bool active) {
    panel.buyButton->GetGameObject().SetActive(active);
    if (panel.unlockButton) panel.unlockButton->GetGameObject().SetActive(active);
}

Ref<GameObject> PlaceArrow(Ref<GameObject> prefab, Transform& target) {
    if (!prefab) return nullptr;
    const Ref<GameObject> arrow = Instantiate(prefab, target.GetPosition(), prefab->GetTransform().GetRotation());
    arrow->GetTransform().SetParent(target);
    return arrow;
}

}  // namespace

// An effect with particle systems is only stopped here, not destroyed, so the particles already in
// the air can live out their time.
void ShopItemVisuals::RetireEffect(Ref<GameObject> effect) {
    if (!effect) return;
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& particles : systems) particles->Stop();
    if (systems.empty()) Destroy(effect);
}

void ShopItemVisuals::Describe(Schema& schema) {
    schema.Field("shop", shop).Required();
    schema.Field("introModel", introModel);
    schema.Field("waitModel", waitModel);
    schema.Field("buyArrowPrefab", buyArrowPrefab);
    schema.Field("pointerArrowPrefab", pointerArrowPrefab);
}

UpgradeShopPanel& ShopItemVisuals::GetFirstPanel() const { return shop->GetPanel(UpgradeKind::U0); }

void ShopItemVisuals::OnEnable() {
    UiManager::OnViewRefreshing.AddWhileEnabled(this, &ShopItemVisuals::OnViewRefreshing);
}

// For a player who already has a level of U0 when the object starts, this moves the phase on to
// regular without any click.
Routine ShopItemVisuals::FinishIfUpgraded() {
    co_await NextFrame{};
    if (HasUpgraded()) UpdateStep();
}

void ShopItemVisuals::OnViewRefreshing() {
    active = PlayerProgress::GetPhase() == PlayerProgress::phaseFirstUpgrade;
    if (!active) return;
    // Read once, before ApplyFirstPrice can set its override, so that a later refresh does not
    // take the lowered price for the regular one.
    if (!basePrice) basePrice = GetFirstPanel().priceTable->GetValue(0);
    SubscribeEvents();
}

void ShopItemVisuals::SubscribeEvents() {
    // A view can be refreshed repeatedly; removing first keeps each handler subscribed once.
    UnsubscribeEvents();
    UpgradeShopScreen::OnAdRequested.Add(this, &ShopItemVisuals::Cancel);
    UpgradeShopScreen::OnLeaving.Add(this, &ShopItemVisuals::Cancel);
    UpgradeShopScreen::OnUpgrade0Bought.Add(this, &ShopItemVisuals::OnFirstUpgradeBought);
    UpgradeShopScreen::OnUpgradeBought.Add(this, &ShopItemVisuals::OnUpgradeBought);
    UpgradeShopScreen::OnInfoPopupToggled.Add(this, &ShopItemVisuals::OnInfoPopupToggled);
    UpgradeInfoPopup::OnCancelled.Add(this, &ShopItemVisuals::UpdateStep);
    UpgradeTimers::OnUpgrade0Done.Add(this, &ShopItemVisuals::OnWaitOver);
    CountdownPrompt::OnFinished.Add(this, &ShopItemVisuals::OnWaitOver);
    CountdownPrompt::OnClosed.Add(this, &ShopItemVisuals::OnWaitOver);
}

void ShopItemVisuals::UnsubscribeEvents() {
    UpgradeShopScreen::OnAdRequested.RemoveAll(this);
    UpgradeShopScreen::OnLeaving.RemoveAll(this);
    UpgradeShopScreen::OnUpgrade0Bought.RemoveAll(this);
    UpgradeShopScreen::OnUpgradeBought.RemoveAll(this);
    UpgradeShopScreen::OnInfoPopupToggled.RemoveAll(this);
    UpgradeInfoPopup::OnCancelled.RemoveAll(this);
    StopWaiting();
}

// Any of three events can end the wait. The first to arrive removes all three, so the message's
// arrow is placed once.
void ShopItemVisuals::StopWaiting() {
    UpgradeTimers::OnUpgrade0Done.RemoveAll(this);
    CountdownPrompt::OnFinished.RemoveAll(this);
    CountdownPrompt::OnClosed.RemoveAll(this);
}

void ShopItemVisuals::ApplyFirstPrice() {
    if (!active) return;
    // The price becomes the whole balance, up to the regular price: with a regular price of 500, a
    // balance of 120 gives 120, and a balance of 900 gives 500.
    GetFirstPanel().priceTable->SetOverride(0, Mathf::Clamp(PlayerProgress::GetStars(), 0, *basePrice));
    shop->rewardGroup->SetVisible(false);
}

// Takes away the way out and the purchase buttons until the message is closed, which calls
// UpdateStep. Without a popup that step is taken at once, or the buttons would stay hidden.
void ShopItemVisuals::ShowIntro(bool show) {
    if (!show || !active) return;
    shop->backGroup->SetVisible(false);
    for (const Ref<UpgradeShopPanel>& panel : shop->panels) SetButtonsActive(*panel, false);
    const Ref<UpgradeInfoPopup> popup = UpgradeInfoPopup::Find();
    if (!popup) return UpdateStep();
    popup->ShowMessage(introModel);
    popup->ShowImmediate(true);
}

// The first call, after the intro, points at the buy button. Later calls give the reward and back
// buttons back. If the level has already been raised, the step becomes Finished, so the code runs
// on into that second part.
void ShopItemVisuals::UpdateStep() {
    if (HasUpgraded()) {
        SetButtonsActive(GetFirstPanel(), true);
        step = Step::Finished;
        EndPhase();
    }
    if (step == Step::NotStarted) return PointAtBuyButton();
    shop->RefreshRewardGroup();
    shop->backGroup->SetVisible(true);
    OnInfoPopupToggled(false);
    RetireEffect(messageArrow);
    PointAtWayOut();
}

void ShopItemVisuals::EndPhase() {
    PlayerProgress::SetPhase(PlayerProgress::phaseRegular);
    OnChanged.Raise();
}

void ShopItemVisuals::PointAtBuyButton() {
    step = Step::Buying;
    SetButtonsActive(GetFirstPanel(), true);
    buyArrow = PlaceArrow(buyArrowPrefab, GetFirstPanel().buyButton->GetTransform());
}

void ShopItemVisuals::PointAtWayOut() {
    // Runs after every purchase, so it must not place a second arrow, nor place one while the back
    // button is hidden or something can still be bought.
    if (!active || backArrow || !shop->backGroup->IsVisibleInHierarchy()) return;
    if (shop->AnyUpgradeAffordable(PlayerProgress::GetStars())) return;
    backArrow = PlaceArrow(pointerArrowPrefab, shop->backGroup->GetTransform());
}

void ShopItemVisuals::OnFirstUpgradeBought() {
    // The phase ends with the purchase and not with the wait, while the active flag stays set for
    // the remaining steps.
    EndPhase();
    RetireEffect(buyArrow);
    if (HasUpgraded()) return UpdateStep();
    step = Step::Waiting;
    const Ref<UpgradeInfoPopup> popup = UpgradeInfoPopup::Find();
    if (!popup) return UpdateStep();
    popup->ShowMessage(waitModel);
    // ShowMessage has just made the closing button visible, so it is hidden after that call.
    // OnWaitOver brings it back.
    popup->SetMessageVisible(false);
}

void ShopItemVisuals::OnWaitOver() {
    StopWaiting();
    step = Step::Finished;
    // The player may have backed out of the countdown, and be looking at an offer by now.
    const Ref<UpgradeInfoPopup> popup = UpgradeInfoPopup::Find();
    if (!popup || !popup->IsShowingMessage()) return;
    popup->SetMessageVisible(true);
    messageArrow = PlaceArrow(pointerArrowPrefab, popup->GetMessageTransform());
}

void ShopItemVisuals::OnInfoPopupToggled(bool shown) {
    if (backArrow) backArrow->SetActive(!shown);
}

// The regular price can be read here without a check, because the handlers are subscribed only
// after it has been stored.
void ShopItemVisuals::Cancel() {
    active = false;
    GetFirstPanel().priceTable->SetOverride(0, *basePrice);
    RetireEffect(backArrow);
}
