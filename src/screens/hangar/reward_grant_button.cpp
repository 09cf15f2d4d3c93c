/*
 * Brings up the button that lets the player go on after a reward, with its sound. The map's
 * opening grants the reward and presents the button directly, while OnConditionMet first waits for
 * an open reward popup to close. A click hides it again and raises OnPressed.
 */
#include "screens/hangar/reward_grant_button.h"

#include "foundation/names.h"
#include "foundation/pending_offer_slots.h"
#include "platform/audio/audio_source.h"
#include "progression/reward_manager.h"
#include "screens/popups/reward_ad_popup.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(RewardGrantButton);

void RewardGrantButton::Init() {
    TouchButton::Init();
    UiManager::OnSummaryShowing.Add(this, &RewardGrantButton::HideAtOnce);
    UiManager::OnFirstSummaryShowing.Add(this, &RewardGrantButton::HideAtOnce);
    UiManager::OnConditionMet.Add(this, &RewardGrantButton::PresentAfterRewardPopup);
    RewardRevealScreen::OnRevealStarted.Add(this, [this] {
        if (PendingOfferSlots::GetInstance().HasAny()) Present();
    });
    UiManager::OnOpened.Add(this, [this] {
        // Granting comes first, so the reward is in place before the button can be pressed.
        RewardManager::GetInstance().GrantReward();
        Present();
    });
}

// Waiting for a popup that is not up would leave the map with no button to go on by, since the others hide.
void RewardGrantButton::PresentAfterRewardPopup() {
    const Ref<ScreenBase> popup = ScreenManager::GetInstance().GetScreen(ScreenNames::rewardAd);
    if (!popup || !popup->IsVisible()) return Present();
    RewardAdPopup::OnClosed.AddUnique(this, &RewardGrantButton::OnRewardPopupClosed);
}

void RewardGrantButton::OnRewardPopupClosed() {
    // Makes the wait a single one: later closings of the popup do not present the button.
    RewardAdPopup::OnClosed.Remove(this, &RewardGrantButton::OnRewardPopupClosed);
    Present();
}

void RewardGrantButton::Present() {
    Show();
    // The sound is optional, and one still playing is not restarted.
    if (const Ref<AudioSource> sound = GetComponent<AudioSource>(); sound && !sound->IsPlaying()) sound->Play();
}

void RewardGrantButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    TouchButton::Click(touchId, camera, handler);
    // Hidden before the event, so a listener that shows the button again is not overruled.
    Hide();
    OnPressed.Raise();
}
