/*
 * Keeps a shop button's visibility and its badge in step with upgrades, the free reward, the
 * reveal screen and the menu. Init connects the handlers, and most of them end in Show, a hide or
 * UpdateBadge, which applies whatever ComputeBadge returns at that moment. Three handlers can
 * switch the badge on without asking ComputeBadge, so the badge may show for a narrower reason
 * until the next update. Click ends the wait for a reward, and the refresh, opening and ad
 * handlers start it again through ListenForReward.
 */
#include "screens/hangar/upgrade_badge_button.h"

#include "effects/audio/sound_bank.h"
#include "progression/reward_manager.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "ui/ui_manager.h"
#include "world/object_pool.h"

VELTRANE_COMPONENT(UpgradeBadgeButton);

bool UpgradeBadgeButton::ComputeBadge() {
    // Either reason is enough. The reward counts only when both of its conditions hold, so
    // reaching the play threshold with no reward on offer leaves the decision to the upgrades.
    const RewardManager& rewards = RewardManager::GetInstance();
    return UpgradeTimers::GetInstance().HasAffordableUpgrade() ||
           (rewards.IsPlayThresholdReached() && rewards.CanOfferReward());
}

void UpgradeBadgeButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("highlightEffect", highlightEffect);
    schema.Field("rewardSound", rewardSound);
}

void UpgradeBadgeButton::Init() {
    TouchButton::Init();
    FollowRewardPopup();
    FollowQuitPopup();
    UiManager::OnViewRefreshing.Add(this, &UpgradeBadgeButton::OnViewRefreshing);
    UiManager::OnConditionUnmet.Add(this, &UpgradeBadgeButton::OnMenuIdle);
    UiManager::OnConditionMet.Add(this, &UpgradeBadgeButton::Hide);
    UiManager::OnOpened.Add(this, &UpgradeBadgeButton::HideAtOnce);
    // A second handler on the same event: the button hides at once, yet from then on it listens
    // for a reward again.
    UiManager::OnOpened.Add(this, &UpgradeBadgeButton::ListenForReward);
    UpgradeShopScreen::OnAdRequested.Add(this, &UpgradeBadgeButton::ListenForReward);
    ShopItemVisuals::OnChanged.Add(this, &UpgradeBadgeButton::ShowAtOnce);
    RewardRevealScreen::OnRevealStarted.Add(this, &UpgradeBadgeButton::OnRevealStarted);
    RewardRevealScreen::OnRewardGranted.Add(this, &UpgradeBadgeButton::OnRevealEnded);
    EnergyPlayButton::OnPlayPressed.Add(this, &UpgradeBadgeButton::RemoveHighlight);
    for (const UpgradeKind kind : allUpgradeKinds)
        UpgradeTimers::GetDoneEvent(kind).Add(this, &UpgradeBadgeButton::OnUpgradeDone);
}

void UpgradeBadgeButton::OnApplicationPause(bool paused) {
    // Only the return to the game recomputes the badge, and only while the button is active in the
    // hierarchy.
    if (!paused && GetGameObject().IsActiveInHierarchy()) UpdateBadge();
}

void UpgradeBadgeButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    // The base class handles every click, but a button that is not interactable keeps its badge
    // and highlight and raises nothing.
    if (!IsInteractable()) return;
    SetRootActive(false);
    RemoveHighlight();
    // With this handler gone, a reward that becomes available after the press cannot bring the
    // badge back until ListenForReward runs again.
    RewardManager::OnRewardAvailable.Remove(this, &UpgradeBadgeButton::OnRewardAvailable);
    OnPressed.Raise();
}

void UpgradeBadgeButton::ListenForReward() {
    // Several events lead here, so AddUnique keeps one reward from calling the handler more than
    // once.
    RewardManager::OnRewardAvailable.AddUnique(this, &UpgradeBadgeButton::OnRewardAvailable);
}

void UpgradeBadgeButton::RemoveHighlight() {
    if (highlight) ObjectPool::SetActiveWithParticles(highlight, false);
}

void UpgradeBadgeButton::OnViewRefreshing() {
    ListenForReward();
    // The badge is set even when the next line hides the button, so it is already right when the
    // button shows again.
    UpdateBadge();
    if (!HasReturnedFromLevel()) HideAtOnce();
}

void UpgradeBadgeButton::OnMenuIdle() {
    // During the first run the button is left exactly as it was, neither shown nor updated.
    if (PlayerProgress::GetPhase() == PlayerProgress::phaseFirstRun) return;
    Show();
    UpdateBadge();
    if (PlayerProgress::GetPhase() != PlayerProgress::phaseFirstUpgrade) return;
    // In the first upgrade phase the badge is forced on, even where UpdateBadge has just switched
    // it off.
    SetRootActive(true);
    if (!highlightEffect) return;
    // The field is about to point to a new instance, and RemoveHighlight reaches only the one it
    // holds, so the earlier highlight is hidden first.
    RemoveHighlight();
    highlight =
        Instantiate(highlightEffect, GetTransform().GetPosition(), highlightEffect->GetTransform().GetRotation());
}

void UpgradeBadgeButton::OnRevealStarted(bool isNotice) {
    if (isNotice) return;
    SetParticlesPlaying(true, false);
    if (rewardSound) SoundBank::GetInstance().PlayClip(rewardSound);
    // Only switches the badge on. Without an affordable upgrade it stays as it was while the
    // reveal runs.
    if (UpgradeTimers::GetInstance().HasAffordableUpgrade()) SetRootActive(true);
}

void UpgradeBadgeButton::OnRevealEnded() {
    Show();
    const RewardManager& rewards = RewardManager::GetInstance();
    // Here the reward half of ComputeBadge is false, so the badge comes down to whether an upgrade
    // is affordable. In the other cases it keeps its state.
    if (rewards.IsPlayThresholdReached() && !rewards.CanOfferReward()) UpdateBadge();
}

// A wait that ends with the map open puts the next level of its upgrade up for sale.
void UpgradeBadgeButton::OnUpgradeDone() {
    if (IsVisibleInHierarchy()) UpdateBadge();
}

void UpgradeBadgeButton::OnRewardAvailable() {
    // Switches the badge on but never off, and below the play threshold the event changes nothing.
    if (RewardManager::GetInstance().IsPlayThresholdReached()) SetRootActive(true);
}
