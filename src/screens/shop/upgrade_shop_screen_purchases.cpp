/*
 * Turns clicks on the panels into spending and upgrades. An owned kind is bought directly, while
 * another first goes through the popup, whose answer comes back as the kind's name. A purchase
 * takes the stars and starts a timer; the new level is shown when the timer's event arrives in
 * OnUpgradeDone. Purchases and payments for a wait share one time stamp, which keeps a double
 * click from spending twice, and both end by refreshing the panels, which also gives the star
 * counter its new target.
 */
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/shop/shop_item_visuals.h"
#include "screens/shop/upgrade_info_popup.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "ship/player_ship_base.h"
#include "ui/controls/touch_button.h"

namespace {

/// Unscaled seconds within which a desktop's mouse makes two clicks one double click.
constexpr double doubleClickSeconds = 0.5;

// This name links a kind to its panel, its timer and the popup's answer, so all of them must use
// the same one.
std::string NameOf(UpgradeKind kind) { return PrefKeys::UpgradeName(static_cast<int>(kind)); }

std::string AffordableKey(UpgradeKind kind) { return PrefKeys::UpgradeAffordable(static_cast<int>(kind)); }

void Spend(int stars) {
    // The amount is widened before it is negated, so that the negation cannot overflow. A price of
    // 120 lowers the balance by 120 and raises the total spent by 120.
    PlayerProgress::SetStars(PrefsStore::AddToCount(PlayerProgress::GetStars(), -std::int64_t{stars}));
    PlayerProgress::SetTotalSpent(PrefsStore::AddToCount(PlayerProgress::GetTotalSpent(), stars));
}

PressureMode PressureModeOf(UpgradeKind kind) {
    switch (kind) {
        case UpgradeKind::U5: return PressureMode::Beam;
        case UpgradeKind::U6: return PressureMode::Shield;
        case UpgradeKind::U7: return PressureMode::Blast;
        default: return PressureMode::None;
    }
}

/// The first power-up that the player buys becomes the hard press.
void AssignHardPress(UpgradeKind kind) {
    // The key's presence is what counts. Kinds without a mode return before it is written: buying
    // U3, then U6, then U5 assigns Shield at U6 and leaves it at that.
    if (PressureModeOf(kind) == PressureMode::None || PrefsStore::HasKey(PrefKeys::pressureModeAssigned)) return;
    PrefsStore::SetInt(PrefKeys::pressureModeAssigned, 1);
    PlayerShipBase::SetPressureMode(PressureModeOf(kind));
}

}  // namespace

UpgradeShopPanel& UpgradeShopScreen::GetPanel(UpgradeKind kind) const {
    for (const Ref<UpgradeShopPanel>& panel : panels) {
        if (panel && panel->kindName == NameOf(kind)) return *panel;
    }
    // Loops over all the kinds come through here, so the scene must supply a panel for each.
    // FindPanel returns null instead.
    throw std::out_of_range("the shop has no panel for " + NameOf(kind));
}

Ref<UpgradeShopPanel> UpgradeShopScreen::FindPanel(std::string_view name) const {
    for (const Ref<UpgradeShopPanel>& panel : panels) {
        if (panel && panel->GetName() == name) return panel;
    }
    return nullptr;
}

void UpgradeShopScreen::SetupPanels() {
    const int stars = PlayerProgress::GetStars();
    for (const UpgradeKind kind : allUpgradeKinds) {
        GetPanel(kind).Init(PlayerProgress::GetUpgradeLevel(kind), GetUpgradeCap(kind), *this, stars);
    }
    ShowStars(stars);
    // Both values are set together, so the counter starts on the balance. RefreshPanels moves only
    // the target, and Update counts towards it.
    shownStars = targetStars = static_cast<float>(stars);
}

void UpgradeShopScreen::RefreshPanels() {
    for (const Ref<UpgradeShopPanel>& panel : panels) {
        if (panel) panel->Refresh(PlayerProgress::GetStars());
    }
    targetStars = static_cast<float>(PlayerProgress::GetStars());
    // A change too small for a float of a large balance leaves nothing to count.
    if (shownStars == targetStars) ShowStars(PlayerProgress::GetStars());
}

int UpgradeShopScreen::GetPrice(UpgradeKind kind) const {
    return GetPanel(kind).GetPrice(PlayerProgress::GetUpgradeLevel(kind));
}

bool UpgradeShopScreen::CanBuy(UpgradeKind kind, int stars) const {
    const int level = PlayerProgress::GetUpgradeLevel(kind);
    // The cap is tested first, so the panel is not asked about a level past the last one. At a cap
    // of 5, level 5 cannot be bought with any balance.
    return level < GetUpgradeCap(kind) && GetPanel(kind).CanBuy(stars, level);
}

bool UpgradeShopScreen::AnyUpgradeAffordable(int stars) const {
    return std::ranges::any_of(allUpgradeKinds, [&](UpgradeKind kind) { return CanBuy(kind, stars); });
}

bool UpgradeShopScreen::AnyUnseenUpgradeAffordable(int stars) const {
    return std::ranges::any_of(allUpgradeKinds, [&](UpgradeKind kind) {
        return CanBuy(kind, stars) && PrefsStore::GetInt(AffordableKey(kind)) == 0;
    });
}

void UpgradeShopScreen::SaveAffordableFlags() const {
    for (const UpgradeKind kind : allUpgradeKinds) {
        // Every kind is written, also those out of reach. A kind that was affordable and no longer
        // is goes back to 0, and so counts as unseen when the stars suffice again.
        PrefsStore::SetInt(AffordableKey(kind), CanBuy(kind, PlayerProgress::GetStars()));
    }
}

void UpgradeShopScreen::OnPanelClick(UpgradeKind kind, const TouchControlBase& control) {
    UpgradeShopPanel& panel = GetPanel(kind);
    if (&control == panel.buyButton.Get()) {
        Buy(kind);
    } else if (&control == panel.finishNowButton.Get()) {
        // A panel may lack an unlock button; its null pointer then matches no control. The unlock
        // button shows the offer even if the stars fall short.
        FinishNow(kind);
    } else if (&control == panel.unlockButton.Get()) {
        ShowUpgradeInfo(true, panel, CanBuy(kind, PlayerProgress::GetStars()), GetPrice(kind));
    }
}

void UpgradeShopScreen::Buy(UpgradeKind kind) {
    // The button comes back in the place of the one that paid for the wait, where a double click's second click would
    // buy the next level unasked.
    if (IsSecondClickOfSpend()) return;
    if (!CanBuy(kind, PlayerProgress::GetStars())) return;
    if (PlayerProgress::IsUpgradeOwned(kind)) return Purchase(kind);
    ShowUpgradeInfo(true, GetPanel(kind), true, GetPrice(kind));
}

// Does not check the balance itself. Buy does so beforehand, and the popup enables its confirm
// button only for an affordable offer.
void UpgradeShopScreen::Purchase(UpgradeKind kind) {
    Spend(GetPrice(kind));
    spendTime = Time::GetPreciseUnscaledTime();
    UpgradeTimers::GetInstance().StartUpgrade(NameOf(kind), PlayerProgress::GetUpgradeLevel(kind), GetUpgradeCap(kind));
    if (ReminderScheduler::Exists()) ReminderScheduler::GetInstance().OnUpgradeNamed(NameOf(kind));
    // Raised before the general event, so the guide has moved on from its buying step by the time
    // it considers pointing at the way out.
    if (kind == UpgradeKind::U0) OnUpgrade0Bought.Raise();
    OnUpgradeBought.Raise();
    RefreshPanels();
}

void UpgradeShopScreen::FinishNow(UpgradeKind kind) {
    UpgradeTimers& timers = UpgradeTimers::GetInstance();
    if (!timers.IsTimerRunning(NameOf(kind))) return;
    // The button takes the buy button's place, where a double click's second click would pay for the wait unasked.
    if (IsSecondClickOfSpend()) return;
    // The cost is read while the timer is still running, before the call below ends it.
    Spend(timers.GetFinishNowCost(NameOf(kind)));
    spendTime = Time::GetPreciseUnscaledTime();
    timers.FinishTimerNow(NameOf(kind));
    RefreshPanels();
}

bool UpgradeShopScreen::IsSecondClickOfSpend() const {
    // A spend at 20.0 seconds blocks a click at 20.3 but not one at 20.6. The initial stamp of
    // -1000 keeps the first click of a session from being blocked.
    return Time::GetPreciseUnscaledTime() - spendTime < doubleClickSeconds;
}

void UpgradeShopScreen::OnUpgradeDone(UpgradeKind kind) {
    GetPanel(kind).Select(PlayerProgress::GetUpgradeLevel(kind), 0, PlayerProgress::GetStars());
    GetPanel(kind).PlayEffects();
    // The guide hides the reward button along with its first price, so the end of U0 is a point at
    // which it may return.
    if (kind == UpgradeKind::U0 && !rewardGroup->IsVisibleInHierarchy()) RefreshRewardGroup();
}

void UpgradeShopScreen::ShowUpgradeInfo(bool show, UpgradeShopPanel& panel, bool affordable, int price) {
    // Without a popup nothing changes, so the back button is not hidden with no way to bring it
    // back.
    if (!popup) return;
    show ? popup->Show(panel.modelPrefab, panel, affordable, price) : popup->Close();
    backGroup->SetVisible(!show);
    OnInfoPopupToggled.Raise(show);
}

void UpgradeShopScreen::OnConfirmPurchase(const std::string& kindName) {
    // The back button must be visible before Purchase raises its event, or the guide would place
    // no arrow on it.
    OnOfferClosed();
    const auto kind = std::ranges::find(allUpgradeKinds, kindName, NameOf);
    // The test for the end guards the dereference. An unknown name, or that of U0 or U1, closes
    // the offer without a purchase.
    if (kind != allUpgradeKinds.end() && *kind >= UpgradeKind::U2) {
        Purchase(*kind);
        AssignHardPress(*kind);
    }
    if (focusControl) focusControl->FocusFirstUsable(focusControl->focusNode.submitTargets);
}

// Serves both answers to an offer. The popup closes itself after its event, so only the shop's
// side is restored here.
void UpgradeShopScreen::OnOfferClosed() {
    ShowBackGroup();
    OnInfoPopupToggled.Raise(false);
}

void UpgradeShopScreen::OnMessageClosed() {
    // After the guide's intro the button has to stay hidden; UpdateStep shows it when its turn
    // comes.
    if (!guide->IsActive()) ShowBackGroup();
}
