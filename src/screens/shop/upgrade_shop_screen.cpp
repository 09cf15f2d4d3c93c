/*
 * Runs the shop from opening to leaving, and animates its list, blinking and star counter. It
 * opens behind the curtain, prepares the guide and the panels, and subscribes to the popup, timer
 * and reward events. Each frame then advances the scrolling, the blink phase and the counter.
 * Clicks are told apart by the control's name, and those left over go to the panels. To leave, the
 * curtain is asked to cover the screen first, and the shop closes in the handler that runs once it
 * has.
 */
#include "screens/shop/upgrade_shop_screen.h"

#include "foundation/localization/localized_text.h"
#include "online/ads/ad_mediation.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/reward_manager.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/shop/shop_item_visuals.h"
#include "screens/shop/upgrade_info_popup.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(UpgradeShopScreen);

namespace {

/// The share of the gap that the star counter closes in a frame, and the gap at which it jumps to its end.
constexpr float countingRate = 0.1f;
constexpr float countingSnap = 0.2f;
/// A button travels with the finger that drags the list, so its release alone does not mean a click.
constexpr float longestClickDrag = 6;

}  // namespace

void UpgradeShopScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("panels", panels).Required();
    schema.Field("panelLook", panelLook);
    schema.Field("levelMaterial", levelMaterial).Required();
    schema.Field("palette", palette).Required();
    schema.Field("blinkPeriod", blinkPeriod);
    schema.Field("scrollList", scrollList).Required();
    schema.Field("scrollSpeed", scrollSpeed);
    schema.Field("pageTurnSpeed", pageTurnSpeed);
    schema.Field("starCounter", starCounter).Required();
    schema.Field("backGroup", backGroup).Required();
    schema.Field("rewardGroup", rewardGroup).Required();
    schema.Field("rewardEffects", rewardEffects);
    schema.Field("guide", guide).Required();
    schema.Field("focusControl", focusControl);
    schema.Field("neighbourScreen", neighbourScreen);
}

void UpgradeShopScreen::OnEnable() {
    ScreenBase::OnEnable();
    UiManager::OnLeaveAfterCover16.AddWhileEnabled(this, &UpgradeShopScreen::OpenAfterCover);
}

// Close leaves the subscriptions of Open in place; they end here, or are renewed by the next Open.
void UpgradeShopScreen::OnDisable() {
    ScreenBase::OnDisable();
    UnsubscribeEvents();
}

void UpgradeShopScreen::Start() { popup = UpgradeInfoPopup::Find(); }

void UpgradeShopScreen::SubscribeEvents() {
    UnsubscribeEvents();
    for (const UpgradeKind kind : allUpgradeKinds) {
        // The events carry no kind, so each gets a lambda that remembers its own. Removal goes by
        // owner, so the lambda need not be kept.
        UpgradeTimers::GetDoneEvent(kind).Add(this, [this, kind] { OnUpgradeDone(kind); });
    }
    UpgradeInfoPopup::OnCancelled.Add(this, &UpgradeShopScreen::OnMessageClosed);
    UpgradeInfoPopup::OnConfirmed.Add(this, &UpgradeShopScreen::OnConfirmPurchase);
    UpgradeInfoPopup::OnAlternate.Add(this, &UpgradeShopScreen::OnOfferClosed);
    RewardManager::OnReadyByPlays.Add(this, [this] { rewardGroup->SetVisible(true); });
    ReminderScheduler::OnOfferEnded.Add(this, &UpgradeShopScreen::RefreshPanels);
}

void UpgradeShopScreen::UnsubscribeEvents() {
    for (const UpgradeKind kind : allUpgradeKinds) UpgradeTimers::GetDoneEvent(kind).RemoveAll(this);
    UpgradeInfoPopup::OnCancelled.RemoveAll(this);
    UpgradeInfoPopup::OnConfirmed.RemoveAll(this);
    UpgradeInfoPopup::OnAlternate.RemoveAll(this);
    RewardManager::OnReadyByPlays.RemoveAll(this);
    ReminderScheduler::OnOfferEnded.RemoveAll(this);
}

void UpgradeShopScreen::OpenAfterCover() {
    Open();
    ScreenCurtain::GetInstance().Show(false);
}

// The order matters. The guide hides the reward button after RefreshRewardGroup may have shown it,
// and sets its price before SetupPanels reads prices. ShowIntro comes after the panels are set up,
// so that its hiding of their buttons is the last word.
void UpgradeShopScreen::Open() {
    ScreenBase::Open();
    // A finger or page left over from the last visit would otherwise scroll the list as soon as
    // the shop opens.
    scrollBackTouch = scrollOnTouch = noTouch;
    pageLeft = 0;
    RefreshRewardGroup();
    guide->ApplyFirstPrice();
    starCounter->GetGameObject().SetActive(true);
    SetupPanels();
    guide->ShowIntro(true);
    // Serves one opening: AnnounceUncovered removes it again, so later lifts of the curtain do not
    // count as the shop being shown.
    ScreenCurtain::OnUncovered.AddUnique(this, &UpgradeShopScreen::AnnounceUncovered);
    SubscribeEvents();
    UpgradeTimers::GetInstance().SetRunning(true);
    OnOpened.Raise();
}

void UpgradeShopScreen::AnnounceUncovered() {
    ScreenCurtain::OnUncovered.RemoveAll(this);
    OnShownUncovered.Raise();
}

void UpgradeShopScreen::Close() {
    ScreenBase::Close();
    UpgradeTimers::GetInstance().SetRunning(false);
}

void UpgradeShopScreen::RefreshRewardGroup() {
    rewardGroup->SetVisible(RewardManager::GetInstance().IsPlayThresholdReached());
}

void UpgradeShopScreen::PlayRewardEffects() const {
    if (!rewardEffects || !rewardGroup->IsVisibleInHierarchy()) return;
    for (const Ref<ParticleSystem>& particles : rewardEffects->GetComponentsInChildren<ParticleSystem>())
        particles->Play();
}

Shared<Material> UpgradeShopScreen::GetLevelMaterial(int index) const {
    // A copy, so that colouring one pip leaves the shared material as it is. The index is clamped:
    // with four colours, 6 gives the last and -1 the first. The palette must hold at least one
    // colour.
    const auto material = std::make_shared<Material>(*levelMaterial);
    material->SetColor(palette[std::clamp(index, 0, palette.Count() - 1)]);
    return material;
}

void UpgradeShopScreen::Update() {
    const float step = Time::GetDeltaTime();
    Scroll(step);

    blinkTime += step;
    if (blinkTime >= blinkPeriod) {
        // Subtracting the period instead of setting zero keeps the overshoot, so the rhythm does
        // not drift: with a period of 0.4, a time of 0.41 carries 0.01 over.
        blinkTime -= blinkPeriod;
        blinkPhase = 1 - blinkPhase;
    }
    if (shownStars != targetStars) CountStars();
}

// A page turn has priority, and a held button scrolls on only when it is done. Holding both scroll
// buttons cancels out.
void UpgradeShopScreen::Scroll(float step) {
    if (pageLeft != 0) {
        // The step keeps the sign of what is left and never exceeds it, so the rest reaches
        // exactly 0. At 400 units a second and 0.02 seconds a frame, -20 becomes -12, then -4,
        // then 0.
        const float distance = std::copysign(std::min(std::abs(pageLeft), pageTurnSpeed * step), pageLeft);
        // The list stops itself at its ends.
        pageLeft -= distance;
        scrollList->ScrollBy(distance);
        return;
    }
    if (scrollOnTouch != noTouch) scrollList->ScrollBy(-scrollSpeed * step);
    if (scrollBackTouch != noTouch) scrollList->ScrollBy(scrollSpeed * step);
}

void UpgradeShopScreen::TurnPage(float direction) {
    // Replaces what was left of an earlier page instead of adding to it. With a spacing of 30 and
    // four visible panels, a page is 120 units.
    pageLeft = direction * scrollList->GetSpacing() * static_cast<float>(scrollList->GetVisibleCount());
}

// Closes a tenth of the gap in each frame, whatever its length: from 100 towards 200 the counter
// shows 110, then 119, slowing as it gets near.
void UpgradeShopScreen::CountStars() {
    const float next = Mathf::Lerp(shownStars, targetStars, countingRate);
    // A large balance runs out of precision before the gap has closed.
    const bool hasArrived = std::abs(targetStars - shownStars) <= countingSnap || next == shownStars;
    shownStars = hasArrived ? targetStars : next;
    // A float holds every whole number only up to 2^24, so the count ends on the balance itself.
    ShowStars(hasArrived ? PlayerProgress::GetStars() : Mathf::FloorToInt(shownStars));
}

void UpgradeShopScreen::ShowStars(int stars) {
    starCounter->SetText(std::to_string(stars));
    if (const Ref<LocalizedText> box = starCounter->GetComponent<LocalizedText>()) box->FitToBounds();
}

void UpgradeShopScreen::OnApplicationPause(bool paused) {
    // Only a return to the game matters, and the guide's own state of the panels is left alone
    // while it is active.
    if (!paused && IsVisible() && !guide->IsActive()) StartCoroutine(RefreshNextFrame());
}

/// By then the timers have caught up with the time away.
Routine UpgradeShopScreen::RefreshNextFrame() {
    co_await NextFrame{};
    RefreshPanels();
}

bool UpgradeShopScreen::TouchBegan(int touchId, Camera& camera, Vector3 position) {
    // A touch during the opening transition completes it at once, before the touch is handled.
    if (transition && transition->GetState() == ShowHideTransition::State::Showing) ShowImmediate(true);
    return ScreenBase::TouchBegan(touchId, camera, position);
}

bool UpgradeShopScreen::TouchEnded(int touchId, Camera& camera, Vector3 position) {
    if (touchId == scrollBackTouch) scrollBackTouch = noTouch;
    if (touchId == scrollOnTouch) scrollOnTouch = noTouch;
    // Stored before the base class handles the release, so that a click raised from there is
    // judged by this touch's drag: 6 units still count as a click, 7 do not.
    wasDragged = scrollList->GetDragDistance() > longestClickDrag;
    return ScreenBase::TouchEnded(touchId, camera, position);
}

// The cases rest on the names of the scene's objects, so renaming a button there cuts it off from
// its action.
void UpgradeShopScreen::OnClick(TouchControlBase& control, int touchId, Ref<Camera>) {
    const std::string& name = control.GetName();
    if (name == "Back") return CloseWithAd();
    if (name == "Next") return LeaveToNeighbour();
    if (name == "NextWithAd") return LeaveToNeighbourWithAd();
    if (name == "Reward") return PlayRewardEffects();
    if (name == "ScrollBack") {
        // Remembering the finger keeps the list scrolling after the page has turned, until
        // TouchEnded sees the same finger lifted.
        scrollBackTouch = touchId;
        TurnPage(1);
    } else if (name == "ScrollOn") {
        scrollOnTouch = touchId;
        TurnPage(-1);
    } else if (touchId == noTouch || !wasDragged) {
        for (const UpgradeKind kind : allUpgradeKinds) OnPanelClick(kind, control);
    }
}

void UpgradeShopScreen::PlayClickSound() {
    // While an offer or the guide hides the back button, this way out is closed too.
    if (!backGroup->IsVisibleInHierarchy()) return;
    CloseWithAd();
    ScreenBase::PlayClickSound();
}

void UpgradeShopScreen::RequestAdPlacement() {
    AdMediation::StartShowRoutine(AdPlacementNames::shop);
    // The guide listens to this event and cancels itself, putting the regular price back.
    OnAdRequested.Raise();
}

void UpgradeShopScreen::CloseWithAd() {
    // The flags are saved before the ad request, whose event changes the first price back if the
    // guide is active.
    SaveAffordableFlags();
    RequestAdPlacement();
    for (const Ref<UpgradeShopPanel>& panel : panels) panel->StopPipEffect();
    ScreenCurtain::OnCovered.AddUnique(this, &UpgradeShopScreen::OnCoveredToMap);
    ScreenCurtain::GetInstance().Show(true);
}

void UpgradeShopScreen::OnCoveredToMap() {
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    // An offer or the guide may have hidden the button, and the next opening does not show it by
    // itself. The curtain stays down here, for the receiver of the event to lift.
    ShowBackGroup();
    RaiseEvent1();
}

// Leaves without an ad, without saving the flags and without OnLeaving, so an active guide stays
// active.
void UpgradeShopScreen::LeaveToNeighbour() {
    ScreenCurtain::OnCovered.AddUnique(this, &UpgradeShopScreen::OnCoveredToNeighbour);
    ScreenCurtain::GetInstance().Show(true);
}

void UpgradeShopScreen::LeaveToNeighbourWithAd() {
    AdMediation::StartShowRoutine(AdPlacementNames::shop);
    SaveAffordableFlags();
    LeaveToNeighbour();
    OnLeaving.Raise();
}

void UpgradeShopScreen::OnCoveredToNeighbour() {
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    // With the guide still active, the back button stays hidden, as the guide decides when to show
    // it.
    if (!guide->IsActive()) ShowBackGroup();
    ScreenManager::GetInstance().ShowScreen(neighbourScreen);
    ScreenCurtain::GetInstance().Show(false);
}
