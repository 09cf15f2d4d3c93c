/*
 * Refills a counter of units in real time and keeps its state in scrambled prefs. Time gathers in
 * elapsed from frames while the component is enabled, from realtimeMark while it is stopped, and
 * from the saved moment after a pause or restart. Tick turns whole intervals into units and hands
 * them to SetCount, which clamps, saves and announces the count. An interval of 0 stands for a
 * counter with no wait under way.
 */
#include "progression/energy_timer.h"

#include "foundation/names.h"
#include "foundation/prefs_store.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "progression/saved_moments.h"
#include "progression/upgrades/level_curves.h"

VELTRANE_COMPONENT(EnergyTimer);

namespace {

constexpr int highestCountedHullLevel = 10;
constexpr float noSavedInterval = -1;

bool IsFirstUpgradeDone() { return PlayerProgress::GetPhase() == PlayerProgress::phaseRegular; }

}  // namespace

void EnergyTimer::Describe(Schema& schema) {
    schema.Field("capacity", capacity);
    schema.Field("baseInterval", baseInterval);
    schema.Field("intervalCap", intervalCap);
    schema.Field("pricePerMinute", pricePerMinute);
    schema.Field("levelZeroAmount", levelZeroAmount);
    schema.Field("levelAmounts", levelAmounts).Required();
}

std::string EnergyTimer::FormatCount(int shown) const {
    return Text::Format("{0}{1}{2}", shown, Formats::countSeparator, GetCapacity());
}

void EnergyTimer::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    Subscribe();
}

void EnergyTimer::Start() {
    if (IsRegistered()) Restore();
}

void EnergyTimer::Update() {
    elapsed += Time::GetDeltaTime();
    Tick();
}

void EnergyTimer::OnApplicationPause(bool paused) {
    if (paused) {
        // While the timer runs, Update has already added the frames' time, and adding the time
        // since the mark as well would count it twice.
        if (!IsRunning()) AddTimeSinceMark();
        SaveProgress();
    } else {
        // The mark moves to now because the next line takes the time away from the saved moment.
        // With the old mark, a stopped timer's Tick would add that stretch again.
        realtimeMark = Time::GetPreciseRealtimeSinceStartup();
        elapsed += SavedMoments::SecondsSince(PrefKeys::energySavedAt);
        Tick();
    }
}

void EnergyTimer::Restore() {
    if (!IsFirstUpgradeDone()) PrefsStore::SetScrambledInt(PrefKeys::energyCount, GetCapacity());
    // Bonus, factor and limit come before the rest: the capacity clamps the saved count, and
    // ComputeInterval multiplies by the factor.
    RefreshBonusCapacity();
    RefreshIntervalFactor();
    ApplyLimitSetting();
    count = GetSavedCount();
    if (!IsFull()) {
        elapsed = PrefsStore::GetScrambledFloat(PrefKeys::energyElapsed) +
                  SavedMoments::SecondsSince(PrefKeys::energySavedAt);
        interval =
            std::min<float>(PrefsStore::GetScrambledFloat(PrefKeys::energyInterval, noSavedInterval), intervalCap);
        // Only a missing save gives -1. A saved 0 is kept, and lets Tick give one unit in the
        // regular phase.
        if (interval == noSavedInterval) interval = ComputeInterval();
        Tick();
    }
    SetRunning(false);
}

int EnergyTimer::GetSavedCount() const {
    return Mathf::Clamp(PrefsStore::GetScrambledInt(PrefKeys::energyCount, GetCapacity()), 0, GetCapacity());
}

void EnergyTimer::SaveProgress() const {
    SavedMoments::Write(PrefKeys::energySavedAt);
    PrefsStore::SetScrambledFloat(PrefKeys::energyElapsed, elapsed);
    PrefsStore::SetScrambledFloat(PrefKeys::energyInterval, interval);
}

void EnergyTimer::SetRunning(bool run) {
    runRequested = run;
    // A full counter refuses to run, but runRequested keeps the wish so that OnCapacityChanged can
    // try again.
    if (run == IsRunning() || (run && IsFull())) return;
    if (run) AddTimeSinceMark();
    realtimeMark = Time::GetPreciseRealtimeSinceStartup();
    SetEnabled(run);
}

void EnergyTimer::AddTimeSinceMark() {
    const double now = Time::GetPreciseRealtimeSinceStartup();
    elapsed += now - std::exchange(realtimeMark, now);
}

void EnergyTimer::RestartInterval() {
    elapsed = 0;
    realtimeMark = Time::GetPreciseRealtimeSinceStartup();
    // A counter full since the start has no interval, and its next tick would give back at once the unit just spent.
    if (interval <= 0) interval = ComputeInterval();
}

int EnergyTimer::Tick() {
    if (!IsRunning()) AddTimeSinceMark();
    if (interval > 0 ? elapsed < interval : !IsFirstUpgradeDone()) return count;

    int units = 1;
    if (interval > 0) {
        // 300 seconds at an interval of 120 give 2 units and leave 60 in elapsed. Capping at the
        // capacity keeps the cast to int in range after a very long absence.
        units = static_cast<int>(std::min<float>(elapsed / interval, GetCapacity()));
        elapsed = std::fmod(elapsed, interval);
    }
    interval = ComputeInterval();
    SetCount(PrefsStore::AddToCount(count, units));
    return count;
}

void EnergyTimer::SetCount(int value) {
    // Time spent full never counts.
    if (IsFull()) RestartInterval();
    if (!limited || value <= count) {
        count = Mathf::Clamp(value, 0, GetCapacity());
        PrefsStore::SetScrambledInt(PrefKeys::energyCount, count);
    }
    OnCountChanged.Raise(count);
}

void EnergyTimer::SpendOne() {
    SetCount(count - 1);
    OnUnitSpent.Raise(count);
}

void EnergyTimer::SkipToNext() {
    if (IsFull()) return;
    elapsed = interval;
    Tick();
}

void EnergyTimer::RefillFull() {
    SetEnabled(false);
    RestartInterval();
    interval = 0;
    SetCount(GetCapacity());
    SaveProgress();
    Restore();
}

void EnergyTimer::RefillAndSave() {
    // A locked SetCount refuses the raise, so the full count goes straight to the prefs, where the
    // Restore that ends RefillFull reads it.
    PrefsStore::SetScrambledInt(PrefKeys::energyCount, GetCapacity());
    RefillFull();
}

float EnergyTimer::GetSecondsToNext() const { return interval > 0 ? Mathf::Clamp(interval - elapsed, 0, interval) : 0; }

float EnergyTimer::GetProgress01() const { return IsFull() || interval <= 0 ? 1 : Mathf::Clamp01(elapsed / interval); }

int EnergyTimer::GetSecondsToFull() const {
    const int missing = PrefsStore::AddToCount(GetCapacity(), -static_cast<std::int64_t>(count));
    if (missing <= 0) return 0;
    // With 3 units missing, 50 seconds to the next one and an interval of 120, the result is 50 +
    // 2 * 120 = 290. The 64-bit factor keeps the product from overflowing an int.
    return PrefsStore::AddToCount(Mathf::RoundToInt(GetSecondsToNext()),
                                  static_cast<std::int64_t>(missing - 1) * ComputeInterval());
}

int EnergyTimer::ComputeInterval() const {
    using enum UpgradeKind;
    int seconds = baseInterval;
    if (PlayerProgress::GetStartedFlag()) {
        for (const UpgradeKind kind : {U0, U1, U2, U3, U4}) {
            const int owned = PlayerProgress::GetUpgradeLevel(kind);
            const int counted = kind == U0 ? Mathf::Clamp(owned, 0, highestCountedHullLevel) : owned;
            // The amounts add up from level 0: an upgrade at level 2 adds those of levels 0, 1 and
            // 2.
            for (int level = 0; level <= counted; ++level) seconds += GetLevelAmount(level);
        }
    }
    // The cap applies before the factor, so a sum capped at 120 gives 60 at a factor of 0.5.
    return Mathf::RoundToInt(Mathf::Clamp(seconds, 0, intervalCap) * intervalFactor);
}

int EnergyTimer::GetLevelAmount(int level) const {
    return level <= 0 ? levelZeroAmount : InterpolateAnchors(levelAmounts, level - 1);
}

void EnergyTimer::SetIntervalFactor(float factor) {
    if (std::exchange(intervalFactor, factor) == factor) return;
    const float fraction = elapsed > 0 && interval > 0 ? elapsed / interval : 1;
    interval = ComputeInterval();
    // Keeps the share of the wait already served: 60 of 120 seconds become 30 of 60 when the
    // factor goes from 1 to 0.5.
    elapsed = fraction * interval;
}

void EnergyTimer::RefreshIntervalFactor() { SetIntervalFactor(ItemStore::GetInstance().GetEnergyIntervalFactor()); }

void EnergyTimer::RefreshBonusCapacity() { bonusCapacity = ItemStore::GetInstance().GetTripleCountG(); }
