#include "screens/hangar/free_reward_button.h"

#include "online/ads/ad_event_hub.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "progression/reward_manager.h"
#include "screens/hangar/menu_buttons.h"
#include "screens/shop/upgrade_shop_screen.h"

VELTRANE_COMPONENT(FreeRewardButton);

namespace {
constexpr float pollSeconds = 2;
}

void FreeRewardButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("fill", fill).Required();
}

void FreeRewardButton::Init() {
    TouchButton::Init();
    RewardManager::OnTimerElapsed.Add(this, &FreeRewardButton::Refresh);
    RewardManager::OnRewardGranted.Add(this, &FreeRewardButton::OnRewardGranted);
    RewardManager::OnRewardAvailable.Add(this, [this] { SetRootActive(true); });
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

void FreeRewardButton::OnApplicationPause(bool paused) {
    if (paused || !GetGameObject().IsActiveInHierarchy()) return;
    SetRootActive(false);
    RestartRoutine(PollBadge());
}

void FreeRewardButton::SetVisible(bool visible) {
    TouchButton::SetVisible(visible);
    if (!visible) return StopAllCoroutines();
    SetRootActive(false);
    RestartRoutine(PollBadge());
}

void FreeRewardButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    StopAllCoroutines();
}

void FreeRewardButton::UpdateFill() {
    fill->GetMaterial()->SetMainTextureOffset({RewardManager::GetInstance().GetProgress01() - 0.5f, 0});
}

void FreeRewardButton::UpdateBadge() { SetRootActive(RewardManager::GetInstance().CanOfferReward()); }

void FreeRewardButton::Refresh() {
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
