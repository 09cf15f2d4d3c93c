#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace {

std::shared_ptr<Clock>& GetInstalled() {
    static std::shared_ptr<Clock> clock = std::make_shared<SteppedClock>();
    return clock;
}

template <class Source>
double ReadSeconds() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

Clock& Clock::Get() { return *GetInstalled(); }
void Clock::Install(std::shared_ptr<Clock> clock) { GetInstalled() = std::move(clock); }

SystemClock::SystemClock() : startup(ReadSeconds<std::chrono::steady_clock>()) {}

DateTime SystemClock::GetLocalTime() const {
    const DateTime utc = GetUtcTime();
    const auto now = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime SystemClock::GetUtcTime() const { return DateTime::FromUnixSeconds(ReadSeconds<std::chrono::system_clock>()); }

double SystemClock::GetSecondsSinceStartup() const { return ReadSeconds<std::chrono::steady_clock>() - startup; }
