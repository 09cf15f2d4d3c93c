/*
 * Runs one reveal at a time as a chain of events. Open chooses the offer, fills the matching
 * visual while it is hidden and shows the backdrop; once that is shown, StartReveal turns the
 * visual on. The visual's relay or a SpinStreakEffect then calls ShowClaim, which makes claiming
 * possible. Claim starts the closing animation, and Grant ends the chain, closes the screen and
 * raises OnRevealFinished. The offer, the relay and the claimable flag are shared along the way,
 * so PrepareReveal must set them before the later steps run.
 */
#include "screens/rewards/reward_reveal_screen.h"

#include "foundation/game_config.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_fit.h"
#include "foundation/names.h"
#include "foundation/prefs_store.h"
#include "online/ads/ad_mediation.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_picture.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/hangar/reward_grant_button.h"
#include "screens/rewards/animator_trigger_relay.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/cards/mission_slot_display.h"
#include "ui/cards/spin_streak_effect.h"
#include "ui/screen_curtain.h"
#include "ui/text/count_up_text.h"

VELTRANE_COMPONENT(RewardRevealScreen);

namespace {

using Kind = PendingOffer::Kind;
using Slots = PendingOfferSlots;

constexpr int defaultStars = 150;
constexpr float wholeCardPace = 10;

RewardRevealScreen::GrantKind GrantKindOf(Kind kind) {
    using enum RewardRevealScreen::GrantKind;
    return kind == Kind::Stars ? Stars : kind == Kind::Notice ? Notice : CardOrItem;
}

}  // namespace

void RewardRevealScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("claimControl", claimControl).Required();
    schema.Field("claimButton", claimButton).Required();
    schema.Field("backdropPanel", backdropPanel).Required();
    schema.Field("titleTexts", titleTexts).Required();
    schema.Field("subtitleText", subtitleText).Required();
    schema.Field("cardVisual", cardVisual).Required();
    schema.Field("itemVisual", itemVisual).Required();
    schema.Field("starVisual", starVisual).Required();
    schema.Field("noticeVisual", noticeVisual).Required();
    schema.Field("adNoticeVisual", adNoticeVisual).Required();
    schema.Field("rewardFrame", rewardFrame).Required();
    schema.Field("adFrame", adFrame).Required();
    schema.Field("giftFrame", giftFrame).Required();
    schema.Field("pendingCardFrame", pendingCardFrame).Required();
    schema.Field("cardView", cardView).Required();
    schema.Field("itemIcon", itemIcon).Required();
    schema.Field("itemName", itemName).Required();
    schema.Field("itemNumber", itemNumber).Required();
    schema.Field("starAmount", starAmount).Required();
    schema.Field("lowAmountObjects", lowAmountObjects);
    schema.Field("highAmountObjects", highAmountObjects);
    schema.Field("lowThreshold", lowThreshold);
    schema.Field("highThreshold", highThreshold);
    schema.Method("OpenDefault", &RewardRevealScreen::OpenDefault);
}

void RewardRevealScreen::OnEnable() {
    ScreenBase::OnEnable();
    RewardGrantButton::OnPressed.AddWhileEnabled(this, &RewardRevealScreen::OpenDefault);
}

void RewardRevealScreen::OpenDefault() {
    // Puts the default stars into the reward slot only if no slot is filled, so a waiting offer is
    // not replaced.
    if (!Slots::GetInstance().FirstFilled()) Slots::GetInstance().OfferKind2(Slots::rewardSlot, defaultStars, "");
    Open();
}

void RewardRevealScreen::ArmAdReward() {
    // Arming twice still leaves one handler, and the handler removes itself when it runs, so one
    // call covers one ad.
    AdMediation::OnAdFinished.AddUnique(this, &RewardRevealScreen::OnAdRewardFinished);
}

void RewardRevealScreen::OnAdRewardFinished(const std::string&, bool completed) {
    AdMediation::OnAdFinished.Remove(this, &RewardRevealScreen::OnAdRewardFinished);
    if (!completed) return ScreenCurtain::GetInstance().Show(false);
    queuedOffer = PendingOffer{.kind = Kind::Notice};
    Open();
}

void RewardRevealScreen::Open() {
    ScreenBase::Open();
    PrepareReveal();
    SpinStreakEffect::OnEnabled.AddUnique(this, &RewardRevealScreen::ShowClaim);
    // Subscribed before Show, so that the backdrop cannot report itself shown without StartReveal
    // hearing it.
    backdropPanel->OnShown.AddUnique(this, &RewardRevealScreen::StartReveal);
    backdropPanel->Show(true);
}

void RewardRevealScreen::Close() {
    // The streak event is static and outlives this opening; a handler left on it could make a
    // closed screen claimable.
    SpinStreakEffect::OnEnabled.RemoveAll(this);
    backdropPanel->OnShown.RemoveAll(this);
    ScreenBase::Close();
}

void RewardRevealScreen::PrepareReveal() {
    claimable = false;
    claimButton->HideImmediate();
    claimControl->ShowImmediate(false);
    backdropPanel->HideImmediate();
    HideVisuals();

    // Has to come before the switch, because it may change the kind, and the title, frame and
    // visual are chosen from the offer.
    TakeOffer();
    switch (offer.kind) {
        case Kind::Card: RevealCard(); break;
        case Kind::Item: RevealItem(); break;
        case Kind::Stars: RevealStars(); break;
        case Kind::Notice: SetTitle("reward.notice"); break;
    }
    ShowFrame();
    // HideVisuals has just switched the visuals off, so the search must include inactive objects.
    // The relay is looked up anew for each offer and may be unset.
    relay = GetVisual().GetComponentInChildren<AnimatorTriggerRelay>(Search::IncludeInactive);
    if (relay) relay->OnAnimationEvent.AddUnique(this, &RewardRevealScreen::ShowClaim);
}

void RewardRevealScreen::TakeOffer() {
    if (queuedOffer) {
        // Taking the value out and leaving nullopt makes a queued offer count once; the next
        // opening turns to the slots.
        offer = *std::exchange(queuedOffer, std::nullopt);
    } else if (const Shared<PendingOffer> waiting = Slots::GetInstance().FirstFilled()) {
        offer = *waiting;
        // The slot is cleared after the copy, so the screen works on its own offer and the same
        // one is not presented twice.
        Slots::GetInstance().ClearSlot(offer.slot);
    } else {
        offer = {.kind = Kind::Stars, .amount = defaultStars};
    }

    // An item offer becomes stars while a timed item is running. The slot stays the same, so the
    // frame still fits. With a base of 50 and 3 done levels the amount is 50 * (3 + 1) = 200; the
    // added 1 keeps the factor above 0 when no level is done.
    if (offer.kind == Kind::Item && ItemStore::GetInstance().AnyTimedItemRunning()) {
        offer.kind = Kind::Stars;
        offer.amount = GameConfig::GetInstance().starRewardBase * (GameState::CountDoneLevels() + 1);
    }
}

void RewardRevealScreen::ShowFrame() const {
    const bool isNotice = offer.kind == Kind::Notice;
    rewardFrame->SetActive(offer.slot == Slots::rewardSlot && !isNotice);
    adFrame->SetActive(offer.slot == Slots::rewardSlot && isNotice);
    giftFrame->SetActive(offer.slot == Slots::giftSlot);
    pendingCardFrame->SetActive(offer.slot == Slots::pendingCardSlot);
    if (offer.slot != Slots::giftSlot) return;
    subtitleText->SetText(offer.text.empty() ? Localization::Get("reward.someFriend") : offer.text);
}

void RewardRevealScreen::SetTitle(std::string_view key) const {
    for (const Ref<TextMesh>& title : titleTexts) title->SetText(Localization::Get(key));
}

void RewardRevealScreen::RevealCard() const {
    SetTitle("reward.card");
    const CardManager& cards = CardManager::GetInstance();
    const bool isWhole = offer.slot == Slots::pendingCardSlot;
    const Card& card = isWhole ? cards.GetPendingOrFirstCard() : *cards.GetCardDefinitionById(offer.object);
    cardView->SetSource(card, false);
    cardView->ResetAll(false);
    for (int piece = 0; piece < Card::PiecesPerCard; ++piece) {
        cardView->SetLit(piece, card.HasPiece(piece));
        // The pending mark goes on what this reward adds: each missing piece of a whole card, or
        // the one offered piece. If pieces 0 and 2 are owned, a whole card marks the others.
        if (isWhole ? !card.HasPiece(piece) : piece == offer.value) cardView->SetPending(piece);
    }
}

void RewardRevealScreen::RevealItem() const {
    const Ref<ItemBase> item = ItemStore::GetInstance().GetDefinition(offer.object);
    SetTitle(item && !item->IsTimed() ? "reward.item" : "reward.timedItem");
    if (!item) return;
    ItemPicture::Show(*item, *itemIcon->GetMaterial());
    itemNumber->SetText(Text::ZeroPadded(item->GetShownNumber(), Formats::numberDigits));
    itemName->key = item->GetNameKey();
}

void RewardRevealScreen::RevealStars() const {
    SetTitle("reward.stars");
    // The stars are added here, before the reveal is seen. Grant itself adds none, so this must
    // run once per opening.
    PlayerProgress::SetStars(PrefsStore::AddToCount(PlayerProgress::GetStars(), offer.amount));
    starAmount->SetTarget(offer.amount);
    // The groups add up: with thresholds of 300 and 600, 150 stars show neither, 450 the low group
    // and 600 both.
    for (const Ref<GameObject>& object : lowAmountObjects) object->SetActive(offer.amount >= lowThreshold);
    for (const Ref<GameObject>& object : highAmountObjects) object->SetActive(offer.amount >= highThreshold);
}

GameObject& RewardRevealScreen::GetVisual() const {
    switch (offer.kind) {
        case Kind::Card: return *cardVisual;
        case Kind::Item: return *itemVisual;
        case Kind::Stars: return *starVisual;
        default: return offer.slot == Slots::rewardSlot ? *adNoticeVisual : *noticeVisual;
    }
}

void RewardRevealScreen::HideVisuals() const {
    for (const auto& visual : {cardVisual, itemVisual, starVisual, noticeVisual, adNoticeVisual})
        visual->SetActive(false);
}

void RewardRevealScreen::StartReveal() {
    ScreenCurtain::GetInstance().Show(false);
    GetVisual().SetActive(true);
    if (offer.kind == Kind::Stars) starAmount->Play();
    // RevealItem only set the key; the text is refreshed now that its visual is active.
    if (offer.kind == Kind::Item && !itemName->key.empty()) itemName->Refresh();
    if (offer.kind == Kind::Card && relay) {
        relay->SetFloatParameter(offer.slot == Slots::pendingCardSlot ? wholeCardPace : 1);
    }
    OnRevealStarted.Raise(offer.kind == Kind::Notice);
}

void RewardRevealScreen::ShowClaim() {
    if (relay) relay->OnAnimationEvent.RemoveAll(this);
    if (offer.kind == Kind::Card) cardView->UpdateSlots();
    claimable = true;
    claimButton->Show(true);
    claimControl->SetVisible(true);
}

void RewardRevealScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (&control == claimControl.Get()) Claim();
}

void RewardRevealScreen::PlayClickSound() {
    ScreenBase::PlayClickSound();
    Claim();
}

void RewardRevealScreen::Claim() {
    // OnClick and PlayClickSound both end up here, and either may come early or twice. Only the
    // first call after ShowClaim passes.
    if (!std::exchange(claimable, false)) return;
    if (offer.kind == Kind::Card) cardView->UpdateSlots();
    claimControl->SetVisible(false);
    claimButton->Show(false);
    backdropPanel->Show(false);
    OnClaimed.Raise();
    PlayEnd();
}

void RewardRevealScreen::PlayEnd() {
    if (!relay) return Grant();
    // Play may raise the finish event before it returns, so Grant has to be subscribed first.
    relay->OnAnimationFinished.AddUnique(this, &RewardRevealScreen::Grant);
    relay->Play();
}

void RewardRevealScreen::Grant() {
    if (relay) {
        relay->OnAnimationFinished.RemoveAll(this);
        // Listeners hear of a card before it is granted below, so they must not expect CardManager
        // to hold it yet.
        OnRewardGranted.Raise(GrantKindOf(offer.kind), offer);
        if (offer.kind == Kind::Card) {
            CardManager& cards = CardManager::GetInstance();
            offer.slot == Slots::pendingCardSlot ? cards.GrantPendingCard()
                                                 : cards.GrantPiece(offer.object, offer.value, true);
        }
    }
    // OnRevealFinished comes last, so a listener that opens the screen again is not undone by
    // Close or HideVisuals.
    Close();
    HideVisuals();
    OnRevealFinished.Raise();
}
