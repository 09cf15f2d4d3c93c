/*
 * Opens a question about push notifications a short while after chosen moments, and registers for
 * them once an accepted popup has hidden. Start connects the events only while the question can
 * still matter. A grant at a chosen claim count does not open the popup itself but waits for the
 * reveal screen's event, which leads to ScheduleOpen, while the friend lists lead there directly.
 * Both the delayed opening and the delayed closing run through RunAfterPause, which blocks touches
 * meanwhile. Accepting stores the answer and ends all listening, and declining does neither.
 */
#include "screens/popups/follow_up_popup.h"

#include "foundation/input_layer.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/notifications/push_registration.h"
#include "progression/reward_manager.h"
#include "screens/friends/friend_list_screen.h"
#include "screens/friends/friend_list_screen_alt.h"
#include "screens/rewards/reward_reveal_screen.h"

VELTRANE_COMPONENT(FollowUpPopup);

namespace {

// The free rewards after which the question comes.
constexpr int firstClaim = 1;
// Also the count from which Start no longer listens.
constexpr int lastClaim = 5;

/// Runs on a manager, so that touches come back even when the popup's scene ends meanwhile.
Routine RunAfterPause(Ref<ScreenBase> screen, float seconds, void (ScreenBase::*step)()) {
    // Touches are off for the whole wait and come back just before the step runs, so the player
    // can press nothing in between.
    InputLayer::SetTouchEnabled(false);
    co_await WaitForSeconds{seconds};
    InputLayer::SetTouchEnabled(true);
    // The screen may have been destroyed during the wait, so it is tested only now. The call goes
    // through a member pointer and so still reaches an override of the step.
    if (screen) (screen.Get()->*step)();
}

}  // namespace

void FollowUpPopup::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("closeDelay", closeDelay);
    schema.Field("openDelay", openDelay);
}

void FollowUpPopup::Start() {
    // The key's presence alone is enough, whatever its value. With five or more claims not even
    // the friend lists bring the question up.
    if (PrefsStore::HasKey(PrefKeys::pushAccepted) || RewardManager::GetInstance().GetClaimIndex() >= lastClaim) return;
    RewardManager::OnRewardGranted.Add(this, &FollowUpPopup::OnRewardGranted);
    FriendListScreen::OnClosedAfterDelay.Add(this, &FollowUpPopup::ScheduleOpen);
    FriendListScreenAlt::OnClosedAfterDelay.Add(this, &FollowUpPopup::ScheduleOpen);
}

void FollowUpPopup::OnDisable() {
    StopListening();
    ScreenBase::OnDisable();
}

void FollowUpPopup::StopListening() {
    RewardManager::OnRewardGranted.RemoveAll(this);
    RewardRevealScreen::OnRewardGranted.RemoveAll(this);
    FriendListScreen::OnClosedAfterDelay.RemoveAll(this);
    FriendListScreenAlt::OnClosedAfterDelay.RemoveAll(this);
}

void FollowUpPopup::OnRewardGranted() {
    const int claims = RewardManager::GetInstance().GetClaimIndex();
    // Counts 2, 3 and 4 return below. Count 1 waits for the reveal and keeps this handler, while
    // count 5 waits for the reveal and drops it, since no later count qualifies.
    if (claims == lastClaim) RewardManager::OnRewardGranted.RemoveAll(this);
    if (claims != firstClaim && claims != lastClaim) return;
    RewardRevealScreen::OnRewardGranted.AddUnique(this, &FollowUpPopup::ScheduleOpen);
}

void FollowUpPopup::ScheduleOpen() {
    RewardManager::GetInstance().StartCoroutine(RunAfterPause(this, openDelay, &ScreenBase::Open));
    // One qualifying claim opens the popup once. Without this, every later reveal would schedule
    // it again.
    RewardRevealScreen::OnRewardGranted.RemoveAll(this);
}

void FollowUpPopup::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Accept") return Accept();
    if (control.GetName() == "Decline") return Decline();
}

void FollowUpPopup::PlayClickSound() {
    ScreenBase::PlayClickSound();
    // The click sound of this screen also counts as declining.
    Decline();
}

void FollowUpPopup::Accept() {
    PrefsStore::SetInt(PrefKeys::pushAccepted, 1);
    StopListening();
    // When the check fails the popup closes at once and isAccepted stays false, so OnHidden does
    // not register.
    if (!NativeUtils::CheckNotificationsShown()) return Close();
    isAccepted = true;
    // The popup stays visible for closeDelay seconds, 2 by default, and registration follows only
    // when it has hidden.
    RewardManager::GetInstance().StartCoroutine(RunAfterPause(this, closeDelay, &ScreenBase::Close));
}

void FollowUpPopup::Decline() {
    isAccepted = false;
    Close();
}

void FollowUpPopup::OnHidden() {
    // The exchange clears the flag as it reads it, so a later hiding without a new acceptance does
    // not register again.
    if (std::exchange(isAccepted, false) && PushRegistration::Instance) PushRegistration::Instance->RegisterForPush();
    ScreenBase::OnHidden();
}
