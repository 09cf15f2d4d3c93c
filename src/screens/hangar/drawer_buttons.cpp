/*
 * Opens and closes the drawer of the collections through animator triggers and keeps its badge.
 * MenuDrawerButton shows and hides itself on UI events, holds one flag for cards and one for
 * items, and raises OnPressed once its click has set the open trigger. That event makes
 * AnimatorTriggerButton follow the back request, so a tap on it and a back request both end in
 * CloseDrawer. AnimatorBoolButton stands apart: it remembers its bool and writes it to the
 * animator when that is initialized.
 */
#include "screens/hangar/drawer_buttons.h"

#include "effects/audio/sound_bank.h"
#include "foundation/game_state.h"
#include "foundation/pending_offer_slots.h"
#include "online/sync/cloud_save_sync.h"
#include "platform/animation/animator.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/hangar/collection_buttons.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(MenuDrawerButton);
VELTRANE_COMPONENT(AnimatorTriggerButton);
VELTRANE_COMPONENT(AnimatorBoolButton);

namespace {

constexpr const char* openTrigger = "Open";
constexpr const char* closeTrigger = "Close";
constexpr const char* resetTrigger = "Reset";

}  // namespace

void MenuDrawerButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("animator", animator).Required();
    schema.Field("rewardSound", rewardSound);
}

void MenuDrawerButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, &MenuDrawerButton::OnViewRefreshing);
    UiManager::OnFirstSummaryShowing.Add(this, &MenuDrawerButton::OnFirstSummaryShowing);
    // Outside the regular phase, or in mode 2, the event leaves the button as it was.
    UiManager::OnConditionUnmet.Add(this, [this] {
        if (!GameState::IsMode2() && PlayerProgress::GetPhase() == PlayerProgress::phaseRegular) Show();
    });
    UiManager::OnConditionMet.Add(this, &MenuDrawerButton::Hide);
    UiManager::OnOpened.Add(this, &MenuDrawerButton::HideAtOnce);
    ShopItemVisuals::OnChanged.Add(this, &MenuDrawerButton::ShowAtOnce);
    RewardRevealScreen::OnRevealStarted.Add(this, &MenuDrawerButton::Show);
    RewardRevealScreen::OnRewardGranted.Add(this,
                                            [this](RewardRevealScreen::GrantKind kind, const PendingOffer& reward) {
                                                if (kind == RewardRevealScreen::GrantKind::CardOrItem)
                                                    Celebrate(reward);
                                            });
    // Opening the cards clears only the card half, so the badge stays lit while an item is still
    // waiting.
    CardsButton::OnPressed.Add(this, [this] {
        hasNewCard = false;
        RefreshBadge();
    });
    FollowRewardPopup();
    FollowQuitPopup();
}

void MenuDrawerButton::OnViewRefreshing() {
    CloudSaveSync::OnSlotValueRaised.AddUnique(this, &MenuDrawerButton::ReadNewCard);
    CardManager::OnPieceAdded.AddUnique(this, &MenuDrawerButton::ReadNewCard);
    CloudSaveSync::OnItemValueRaised.AddUnique(this, &MenuDrawerButton::ReadNewItem);
    ItemStore::OnItemGranted.AddUnique(this, &MenuDrawerButton::ReadNewItem);
    // A refreshed view starts with the button hidden. The flags are read all the same, so that the
    // badge is right when a later event shows it.
    HideAtOnce();
    ReadNewCard();
    ReadNewItem();
}

void MenuDrawerButton::OnFirstSummaryShowing() {
    ShowAtOnce();
    ReadNewCard();
    ReadNewItem();
    // A trigger stays set until a transition uses it, so a leftover open or close could move the
    // drawer again after the reset.
    animator->ResetTrigger(closeTrigger);
    animator->ResetTrigger(openTrigger);
    animator->SetTrigger(resetTrigger);
}

void MenuDrawerButton::Celebrate(const PendingOffer& reward) {
    SetParticlesPlaying(true, false);
    if (rewardSound) SoundBank::GetInstance().PlayClip(rewardSound);
    // Only a flag that is still off is read again; one already on keeps the badge lit whatever the
    // new reward is.
    if (reward.kind == PendingOffer::Kind::Card && !hasNewCard) ReadNewCard();
    if (reward.kind == PendingOffer::Kind::Item && !hasNewItem) ReadNewItem();
}

void MenuDrawerButton::ReadNewCard() {
    hasNewCard = CardsButton::IsNewCardWaiting();
    RefreshBadge();
}

void MenuDrawerButton::ReadNewItem() {
    hasNewItem = ItemsButton::IsNewItemWaiting();
    RefreshBadge();
}

void MenuDrawerButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    if (!IsInteractable()) return;
    // A back request with the drawer shut leaves this trigger waiting, and it would shut the drawer again.
    animator->ResetTrigger(closeTrigger);
    animator->SetTrigger(openTrigger);
    OnPressed.Raise();
}

void AnimatorTriggerButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("animator", animator).Required();
}

void AnimatorTriggerButton::Init() {
    TouchButton::Init();
    // Registering on the opening rather than in Init keeps back requests away from a drawer that
    // has not been opened yet, and AddUnique holds it to one entry however often the drawer opens.
    MenuDrawerButton::OnPressed.Add(
        this, [this] { UiManager::OnButtonTapped.AddUnique(this, &AnimatorTriggerButton::OnBackRequested); });
}

void AnimatorTriggerButton::OnBackRequested() {
    if (IsInteractable()) PlaySound(pressClip);
    CloseDrawer();
}

void AnimatorTriggerButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    CloseDrawer();
}

void AnimatorTriggerButton::CloseDrawer() {
    // Guards the tap and the back request alike: while the button is not interactable, no trigger
    // is set and OnPressed is not raised.
    if (!IsInteractable()) return;
    animator->SetTrigger(closeTrigger);
    OnPressed.Raise();
}

void AnimatorBoolButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("animator", animator);
    schema.Field("marker", marker);
}

void AnimatorBoolButton::SetMarkerActive(bool active) {
    if (marker) marker->SetActive(active);
}

void AnimatorBoolButton::SetAnimatorBool(bool value) {
    // Stored even when the animator cannot take it yet, so that OnEnable can write it later.
    isAnimating = value;
    if (animator && animator->IsInitialized()) animator->SetBool("On", value);
}
