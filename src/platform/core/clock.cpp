#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <time.h>

namespace {

std::shared_ptr<Clock>& GetInstalled() {
    static std::shared_ptr<Clock> clock = std::make_shared<SteppedClock>();
    return clock;
}

double ReadTimespec(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Source>
double ReadSeconds() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

SystemClock::Reading ReadMachineClocks() {
#if defined(CLOCK_BOOTTIME)
    // Read first, so that a hold-up between the two readings can only hide sleep, never count as sleep.
    const double sinceBoot = ReadTimespec(CLOCK_BOOTTIME);
#endif
    SystemClock::Reading reading{.wall = ReadSeconds<std::chrono::system_clock>(),
                                 .awake = ReadTimespec(CLOCK_MONOTONIC)};
#if defined(CLOCK_BOOTTIME)
    reading.asleep = std::max(0.0, sinceBoot - reading.awake);
#endif
    return reading;
}

}  // namespace

Clock& Clock::Get() { return *GetInstalled(); }
void Clock::Install(std::shared_ptr<Clock> clock) { GetInstalled() = std::move(clock); }

// Not the virtual Read, which a test overrides and which cannot be called before the object exists.
SystemClock::SystemClock() : SystemClock(ReadMachineClocks()) {}

SystemClock::SystemClock(Reading atStartup)
    : startup(atStartup.awake + atStartup.asleep), sleepTaken(atStartup.asleep) {}

SystemClock::Reading SystemClock::Read() const { return ReadMachineClocks(); }

// The C library reads the zone once for the process unless asked again, so a zone changed while the game runs
// would go unseen until a restart.
void SystemClock::CheckZone() const {
    const double awake = Read().awake;
    if (zoneCheckedAt && awake - *zoneCheckedAt < zoneCheckSeconds && awake >= *zoneCheckedAt) return;
    zoneCheckedAt = awake;
    tzset();
}

DateTime SystemClock::GetLocalTime() const {
    CheckZone();
    const DateTime utc = GetUtcTime();
    const auto now = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime SystemClock::GetUtcTime() const {
    const Reading now = Read();
    return DateTime::FromUnixSeconds(now.wall - std::max(0.0, now.asleep - sleepTaken));
}

double SystemClock::GetSecondsSinceStartup() const { return Read().awake + sleepTaken - startup; }

double SystemClock::GetSleepNotTaken() const { return std::max(0.0, Read().asleep - sleepTaken); }

void SystemClock::TakeSleep() { sleepTaken = std::max(sleepTaken, Read().asleep); }
