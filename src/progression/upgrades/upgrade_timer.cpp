/*
 * Measures one kind's wait in real time and raises OnDone when it is over. Start sets the length,
 * Tick adds the time since the previous tick, and the tick that reaches the total completes the
 * wait through FinishNow. Save and Load carry a running wait over to a later session.
 */
#include "progression/upgrades/upgrade_timer.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "progression/energy_timer.h"
#include "progression/saved_moments.h"

namespace {
constexpr float noDuration = -1;
}

std::string UpgradeTimer::FormatTime(float seconds) {
    // Rounds up, so 0.2 seconds still read as one.
    const std::string text = TextUtil::FormatClock(Mathf::CeilToInt(seconds));
    constexpr std::string_view noHours = "00:";
    return text.starts_with(noHours) ? text.substr(noHours.size()) : text;
}

void UpgradeTimer::Start(int level, int cap) {
    Clear();
    finished = false;
    if (level >= cap) return;
    baseDuration = level < 0 ? durations->GetBaseValue() : durations->GetValue(level);
    total = baseDuration * speedFactor;
    lastRealTime = Time::GetPreciseRealtimeSinceStartup();
    running = true;
}

bool UpgradeTimer::Tick() {
    if (!running || total < 0) return false;
    const double now = Time::GetPreciseRealtimeSinceStartup();
    // The whole stretch since the last tick is added, so a wait goes on through periods without
    // ticks.
    elapsed += now - std::exchange(lastRealTime, now);
    return elapsed >= total && FinishNow();
}

bool UpgradeTimer::FinishNow() {
    if (!running) return false;
    // The state is settled before the event is raised, so a handler finds the timer stopped and
    // finished, and starting it anew there would not be undone here.
    Clear();
    finished = true;
    OnDone.Raise(kindName);
    return true;
}

void UpgradeTimer::Clear() {
    running = false;
    elapsed = 0;
    baseDuration = total = noDuration;
}

float UpgradeTimer::GetRemainingFraction() const {
    return running && elapsed < total && total > 0 ? 1 - elapsed / total : 0;
}

int UpgradeTimer::GetFinishNowCost() const {
    return EnergyTimer::GetInstance().GetPriceOfSeconds(GetRemainingSeconds());
}

std::string UpgradeTimer::GetTimeLeftText() const {
    return running && elapsed <= total ? FormatTime(GetRemainingSeconds()) : noTimeText;
}

void UpgradeTimer::SetSpeedFactor(float factor) {
    // A base of 600 at a factor of 0.5 has a total of 300. Back at a factor of 1 the total stays
    // 300, since the shorter one wins.
    if (std::exchange(speedFactor, factor) != factor && running) total = std::min(total, baseDuration * factor);
}

void UpgradeTimer::Save() const {
    PrefsStore::SetScrambledInt(PrefKeys::TimerRunning(kindName), running);
    PrefsStore::SetScrambledInt(PrefKeys::TimerFinished(kindName), finished);
    if (!running) return;
    // The elapsed time reaches only to the last tick, while Load counts from the moment written
    // below; this fills the stretch between.
    const double sinceLastTick = Time::GetPreciseRealtimeSinceStartup() - lastRealTime;
    PrefsStore::SetScrambledFloat(PrefKeys::TimerElapsed(kindName), elapsed + sinceLastTick);
    PrefsStore::SetScrambledFloat(PrefKeys::TimerBaseDuration(kindName), baseDuration);
    PrefsStore::SetScrambledFloat(PrefKeys::TimerTotalDuration(kindName), total);
    SavedMoments::Write(PrefKeys::TimerSavedAt(kindName));
}

void UpgradeTimer::Load() {
    running = PrefsStore::GetScrambledInt(PrefKeys::TimerRunning(kindName)) == 1;
    finished = PrefsStore::GetScrambledInt(PrefKeys::TimerFinished(kindName)) == 1;
    if (!running) return;
    baseDuration = PrefsStore::GetScrambledFloat(PrefKeys::TimerBaseDuration(kindName), noDuration);
    total = PrefsStore::GetScrambledFloat(PrefKeys::TimerTotalDuration(kindName), noDuration);
    elapsed = PrefsStore::GetScrambledFloat(PrefKeys::TimerElapsed(kindName)) +
              SavedMoments::SecondsSince(PrefKeys::TimerSavedAt(kindName));
    // An overdue timer, or one whose length was lost, completes at the next tick.
    total = std::max(total, 0.0f);
    elapsed = std::min<double>(elapsed, total);
    // The time since the save is already in the elapsed time, so ticking has to count from now.
    lastRealTime = Time::GetPreciseRealtimeSinceStartup();
}
