/*
 * Counts the seconds towards the next free reward and ties them to the server's clock, so that
 * time spent away counts too. A request for the server time leads through OnServerTimeReply to
 * ApplyServerTime, which adds the time since referenceDate and enables Update to count on from
 * there. Pausing saves the count and drops the server date, which returning to the game asks for
 * again. A failed or refused reply leads to another attempt through ResyncWhenPossible. The
 * elapsed time and referenceDate belong together: the date says up to when the seconds have been
 * counted.
 */
#include "progression/reward_manager.h"

#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "foundation/web/remote_settings.h"
#include "online/ads/ad_mediation.h"
#include "online/device/native_utils.h"
#include "online/social/social_data_service.h"
#include "platform/core/excerpt.h"
#include "progression/player_progress.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(RewardManager);

namespace {

constexpr float retrySeconds = 10;
/// A server's time further than this from both the device's clock and the last server time is refused. A true one is
/// refused only when the device's clock is that wrong and the player has been away that long too; a device set to the
/// wrong time zone is off by 26 hours at most.
constexpr double furthestServerSkew = 3 * 86400.0;

/// What an earlier clock far ahead left may hold the reward back by no more than one wait.
double BoundElapsed(double seconds) { return std::isnan(seconds) ? 0 : std::max(0.0, seconds); }

bool IsNear(DateTime a, DateTime b) { return std::abs(a.SecondsSince(b)) <= furthestServerSkew; }

}  // namespace

void RewardManager::Describe(Schema& schema) {
    schema.Field("starMultipliers", starMultipliers).Required();
    schema.Field("playThreshold", playThreshold);
    schema.Field("fallbackRewards", fallbackRewards);
    schema.Field("scheduledRewards", scheduledRewards);
}

void RewardManager::Awake() {
    SingletonBehaviour::Awake();
    // An instance that did not register must not subscribe below, or plays would be counted twice.
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    SetEnabled(false);
    // The saved count and date have to be in place before a reply can arrive, because
    // ApplyServerTime adds to them.
    LoadTime();
    SyncIfReachable();

    UiManager::OnStartPressed.Add(this, &RewardManager::CountPlay);
    ApplicationManager::OnReachabilityChecked.Add(this, [this](bool reachable) {
        if (reachable) AnnounceIfAvailable();
    });
    AdMediation::OnAdClosed.Add(this, [this](const std::string& placement) {
        if (placement == AdPlacementNames::freeReward) AnnounceIfAvailable();
    });
}

// Runs only while the component is enabled, and switches itself off when the wait is over, so the
// timer event comes once per wait. Unscaled time keeps the count going when the game's time scale
// is 0.
void RewardManager::Update() {
    elapsed += Time::GetUnscaledDeltaTime();
    if (elapsed < GetInterval()) return;
    SetEnabled(false);
    OnTimerElapsed.Raise();
    AnnounceIfAvailable();
}

void RewardManager::OnApplicationPause(bool paused) {
    if (!paused) return SyncIfReachable();
    // Saving comes before the reset below, since SaveTime can move referenceDate forward only
    // while serverDate is set.
    SaveTime();
    if (serverDate && !IsReady() && PlayerProgress::GetPhase() == PlayerProgress::phaseRegular &&
        IsPlayThresholdReached()) {
        // Rounded up so that the reminder does not come early: 12.2 seconds left become 13.
        NativeUtils::ScheduleLocalNotification(Mathf::CeilToInt(GetSecondsLeft()),
                                               Localization::Get("reward.reminder"));
    }
    serverDate.reset();
    SetEnabled(false);
    ResyncWhenPossible();
}

void RewardManager::AnnounceIfAvailable() {
    if (CanOfferReward()) OnRewardAvailable.Raise();
}

bool RewardManager::IsReady() const { return elapsed >= GetInterval() && RemoteSettings::GetInstance().IsEnabled(); }

bool RewardManager::CanOfferReward() const { return IsReady() && ApplicationManager::IsInternetReachable(); }

bool RewardManager::IsPlayThresholdReached() const { return GetPlaysLeft() == 0; }

// With a threshold of 10, a count of 4 leaves 6 and a count of 12 leaves 0.
int RewardManager::GetPlaysLeft() const { return std::max(0, playThreshold - PrefsStore::GetInt(PrefKeys::playCount)); }

float RewardManager::GetInterval() const { return RemoteSettings::GetInstance().GetInterval(); }

// An interval of 0 counts as complete, which also avoids dividing by it. 150 of 600 seconds give
// 0.25.
float RewardManager::GetProgress01() const { return GetInterval() > 0 ? Mathf::Clamp01(elapsed / GetInterval()) : 1; }

float RewardManager::GetSecondsLeft() const { return Mathf::Clamp(GetInterval() - elapsed, 0, GetInterval()); }

std::string RewardManager::GetTimeLeftText() const { return TextUtil::FormatClock(Mathf::CeilToInt(GetSecondsLeft())); }

int RewardManager::GetClaimIndex() const { return PrefsStore::GetScrambledInt(PrefKeys::rewardsClaimed); }

void RewardManager::SetClaimIndex(int claims) { PrefsStore::SetScrambledInt(PrefKeys::rewardsClaimed, claims); }

void RewardManager::ResetProgress() {
    PrefsStore::SetInt(PrefKeys::playCount, 0);
    SetClaimIndex(0);
}

// Returns at once when the threshold has been reached, so only the play that crosses it fills the
// timer and raises the event. Later plays leave a running wait alone.
void RewardManager::CountPlay() {
    if (IsPlayThresholdReached()) return;
    PrefsStore::SetInt(PrefKeys::playCount, PrefsStore::AddToCount(PrefsStore::GetInt(PrefKeys::playCount)));
    if (!IsPlayThresholdReached()) return;
    elapsed = GetInterval();
    OnReadyByPlays.Raise();
}

void RewardManager::SyncIfReachable() {
    // Drops a waiting ResyncLater, which would otherwise send a second request after this one.
    StopAllCoroutines();
    if (ApplicationManager::IsInternetReachable()) {
        RequestServerTime();
    } else {
        ResyncWhenPossible();
    }
}

void RewardManager::RequestServerTime() {
    ApplicationManager::OnReachabilityChecked.Remove(this, &RewardManager::OnReachabilityForResync);
    // What was counted since the last reply must not be added again by the next.
    if (serverDate) SaveTime();
    // While a server date is set, OnServerTimeReply ignores replies, so it has to be empty before
    // asking. Counting stops until the answer comes.
    serverDate.reset();
    SetEnabled(false);
    // The reply may come after this object is gone, so the reference is checked before use.
    SocialDataService::RequestServerTime([self = Ref<RewardManager>(this)](bool succeeded, DateTime now) {
        if (self) self->OnServerTimeReply(succeeded, now);
    });
}

// When online, tries again after retrySeconds; when offline, waits for a check that finds the
// network. AddUnique keeps repeated calls from subscribing twice.
void RewardManager::ResyncWhenPossible() {
    if (ApplicationManager::IsInternetReachable()) {
        StartCoroutine(ResyncLater());
    } else {
        ApplicationManager::OnReachabilityChecked.AddUnique(this, &RewardManager::OnReachabilityForResync);
    }
}

void RewardManager::OnReachabilityForResync(bool reachable) {
    if (reachable) RequestServerTime();
}

Routine RewardManager::ResyncLater() {
    co_await WaitForSeconds{retrySeconds};
    RequestServerTime();
}

void RewardManager::OnServerTimeReply(bool succeeded, DateTime now) {
    // With two requests under way, the first believable reply wins and the other is dropped.
    if (serverDate) return;
    if (succeeded) {
        ApplyServerTime(now);
    } else {
        ResyncWhenPossible();
    }
}

bool RewardManager::IsBelievable(DateTime now) const {
    // One match is enough: with the device's clock five days off, a time one day after the last
    // server time is accepted. Before any server time is known, the device's clock alone decides.
    if (IsNear(now, DateTime::UtcNow()) || (referenceDate && IsNear(now, *referenceDate))) return true;
    Debug::LogWarning("Refused the server time {}, which lies days from this device's clock and from the last one",
                      now.ToString());
    return false;
}

void RewardManager::ApplyServerTime(DateTime now) {
    if (!IsBelievable(now)) return ResyncWhenPossible();
    // A server time behind the last one counted gives nothing and takes nothing.
    if (referenceDate) elapsed = BoundElapsed(elapsed + std::max(0.0, now.SecondsSince(*referenceDate)));
    serverDate = now;
    syncRealtime = Time::GetPreciseRealtimeSinceStartup();
    // Also enabled when the wait is already over, so that the next Update announces the reward.
    SetEnabled(true);
    OnTimeResynced.Raise();
}

void RewardManager::LoadTime() {
    elapsed = BoundElapsed(PrefsStore::GetScrambledFloat(PrefKeys::rewardElapsed));
    if (!PrefsStore::HasScrambledKey(PrefKeys::rewardCountedTo)) return;
    // The server's time; the device's local time in place of one that is damaged would pay or take a time zone.
    const std::string text = PrefsStore::GetScrambledString(PrefKeys::rewardCountedTo);
    referenceDate = DateTime::Parse(text);
    if (!referenceDate)
        Debug::LogWarning("The saved value {} is no date: {}", PrefKeys::rewardCountedTo, Text::Excerpt(text));
}

// The present server date is worked out from the last reply and the time since: a reply of
// 12:00:00 at 50.0 seconds, saved at 80.7, gives 12:00:30. Without a server date the old reference
// stays, and the next reply covers the gap from there.
void RewardManager::SaveTime() {
    if (serverDate) {
        referenceDate = serverDate->AddSeconds(std::trunc(Time::GetPreciseRealtimeSinceStartup() - syncRealtime));
        TextUtil::SetPrefDateAlt(PrefKeys::rewardCountedTo, *referenceDate);
    }
    PrefsStore::SetScrambledFloat(PrefKeys::rewardElapsed, elapsed);
}
