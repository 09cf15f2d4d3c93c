#include "screens/hangar/free_reward_button.h"

#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "online/ads/ad_event_hub.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "progression/reward_manager.h"
#include "screens/hangar/menu_buttons.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "tween/tween_extensions.h"

VELTRANE_COMPONENT(FreeRewardButton);

namespace {
constexpr float pollSeconds = 2;
constexpr float refusalSeconds = 0.35f;
/// In the menu's units, about a fifth of the button's width.
const Vector3 refusalSway{2, 0, 0};
constexpr const char* flightsLeftKey = "reward.flightsLeft";
/// Also when no reward is on offer at all, as the shop's reward panel says.
constexpr const char* unavailableKey = "upgrade.rewardAway";

std::string DescribeWait() {
    const RewardManager& rewards = RewardManager::GetInstance();
    if (!ApplicationManager::IsInternetReachable()) return Localization::Get(unavailableKey);
    if (!rewards.IsPlayThresholdReached())
        return Text::Format(Localization::Get(flightsLeftKey), rewards.GetPlaysLeft());
    if (rewards.GetSecondsLeft() > 0) return rewards.GetTimeLeftText();
    return Localization::Get(unavailableKey);
}
}  // namespace

bool FreeRewardButton::IsRewardOnOffer() {
    const RewardManager& rewards = RewardManager::GetInstance();
    return rewards.IsPlayThresholdReached() && rewards.CanOfferReward();
}

void FreeRewardButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("fill", fill).Required();
    schema.Field("hint", hint);
    schema.Field("hintSeconds", hintSeconds);
}

void FreeRewardButton::Init() {
    TouchButton::Init();
    RewardManager::OnTimerElapsed.Add(this, &FreeRewardButton::Refresh);
    RewardManager::OnRewardGranted.Add(this, &FreeRewardButton::OnRewardGranted);
    RewardManager::OnRewardAvailable.Add(this, &FreeRewardButton::UpdateBadge);
    RewardManager::OnReadyByPlays.Add(this, &FreeRewardButton::UpdateBadge);
    AdEventHub::OnAdFailed.Add(this, &FreeRewardButton::UpdateBadge);
    UpgradeShopScreen::OnAdRequested.Add(this, [this] { StopAllCoroutines(); });
    PressReportButton::OnPressed.Add(this, [this](TouchButton& pressed) {
        if (!pressed.IsInteractable()) SetParticlesPlaying(true, false);
    });
}

void FreeRewardButton::Start() {
    TouchButton::Start();
    if (RewardManager::GetInstance().IsReady()) Refresh();
}

void FreeRewardButton::Update() {
    UpdateFill();
    if (hint && hint->GetGameObject().IsActiveSelf()) UpdateHint();
}

void FreeRewardButton::OnApplicationPause(bool paused) {
    if (paused || !GetGameObject().IsActiveInHierarchy()) return;
    SetRootActive(false);
    RestartRoutine(PollBadge());
}

void FreeRewardButton::SetVisible(bool visible) {
    TouchButton::SetVisible(visible);
    if (!visible) {
        if (hint) HideHint();
        return StopAllCoroutines();
    }
    SetRootActive(false);
    RestartRoutine(PollBadge());
}

void FreeRewardButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    StopAllCoroutines();
    if (IsRewardOnOffer()) return;
    Refuse();
    // What the tap waited for, a connection or the first flights, may come while the map is open.
    RestartRoutine(PollBadge());
}

void FreeRewardButton::Refuse() {
    PlaySound(pressDisabledClip);
    // A sway started mid-sway would take the displaced place for the button's rest.
    if (refusal && refusal->GetState() == TweenState::Running) refusal->Complete();
    refusal = TweenExtensions::ShakeTo(GetTransform(), refusalSeconds, refusalSway, ShakeType::Position, 1, true);
    ShowHint();
}

void FreeRewardButton::ShowHint() {
    if (!hint) return;
    hint->GetGameObject().SetActive(true);
    UpdateHint();
    CancelInvoke(&FreeRewardButton::HideHint);
    Invoke(&FreeRewardButton::HideHint, hintSeconds);
}

void FreeRewardButton::UpdateHint() {
    std::string text = DescribeWait();
    if (text == hint->GetText()) return;
    hint->SetText(std::move(text));
    hint->FitToBounds();
}

void FreeRewardButton::HideHint() { hint->GetGameObject().SetActive(false); }

void FreeRewardButton::UpdateFill() {
    fill->GetMaterial()->SetMainTextureOffset({RewardManager::GetInstance().GetProgress01() - 0.5f, 0});
}

// The badge promises what a tap gives, and before the first flights a tap only says how many are left.
void FreeRewardButton::UpdateBadge() { SetRootActive(IsRewardOnOffer()); }

void FreeRewardButton::Refresh() {
    // The timer has run out, so a tag of what was left would stay frozen on its last second.
    if (hint) HideHint();
    UpdateFill();
    UpdateBadge();
    RestartRoutine(PollBadge());
    SetEnabled(false);
}

void FreeRewardButton::OnRewardGranted() {
    UpdateFill();
    SetRootActive(false);
    SetEnabled(true);
}

Routine FreeRewardButton::PollBadge() {
    while (!IsRootActive()) {
        UpdateBadge();
        co_await WaitForSeconds{pollSeconds};
    }
}
