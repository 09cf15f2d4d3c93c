#pragma once

#include <string_view>

#include "platform/core/date_time.h"

/// The moments at which the timers saved, from which the time away is counted. They are written in UTC, with
/// DateTime::utcMark, so that a new time zone or summer time moves nothing; one without the mark was written in local
/// time by an earlier version and is read in the present zone, as that version read it.
/// The last moment that the clock showed is kept too: when the clock is set back behind it, every saved moment moves
/// back as far, so each timer keeps the wait it had left then, neither frozen nor paid for the jump.
class SavedMoments {
public:
    SavedMoments() = delete;

    /// Saves the present moment under `key`.
    static void Write(std::string_view key);
    /// Seconds from the moment saved under `key` to now, never below 0. Nothing saved, or no date, counts 0.
    static double SecondsSince(std::string_view key);

    /// UTC, after moving the saved moments when the clock went back.
    static DateTime Now();
    /// In UTC; the present moment when the key holds none.
    static DateTime Read(std::string_view key);
};
