#pragma once

#include "platform/core/list.h"

/// What the device's clock does while the game is closed for awaySeconds, in the tables of every timer.
struct ClockCase {
    enum class Outcome {
        /// The time away counts as it passed.
        Counts,
        /// The timer has the wait it had when the game closed: a clock set back takes nothing and gives nothing.
        KeepsWait,
        /// As much time passed as the clock says, which ends the wait.
        Ends
    };
    static constexpr double awaySeconds = 30;
    static constexpr double hour = 3600;
    static constexpr double day = 24 * hour;
    static constexpr double year = 365 * day;

    const char* name;
    double clockShift;
    double zoneShift;
    Outcome outcome;
    /// The game ran this far ahead of the true time while the wait began.
    double aheadAtStart = 0;
};

inline const List<ClockCase> clockCases{
    {"Tokyo to Los Angeles", 0, -17 * ClockCase::hour, ClockCase::Outcome::Counts},
    {"Los Angeles to Tokyo", 0, 17 * ClockCase::hour, ClockCase::Outcome::Counts},
    {"summer time begins", 0, ClockCase::hour, ClockCase::Outcome::Counts},
    {"summer time ends", 0, -ClockCase::hour, ClockCase::Outcome::Counts},
    {"a day back", -ClockCase::day, 0, ClockCase::Outcome::KeepsWait},
    {"a year back", -ClockCase::year, 0, ClockCase::Outcome::KeepsWait},
    {"a year ahead", ClockCase::year, 0, ClockCase::Outcome::Ends},
    {"a year ahead and back", -ClockCase::year, 0, ClockCase::Outcome::KeepsWait, ClockCase::year},
};

/// The wait that the player should see after the case, of one that was `wait` seconds when the game closed.
inline double ExpectedWait(const ClockCase& clockCase, double wait) {
    switch (clockCase.outcome) {
        case ClockCase::Outcome::Counts: return wait - ClockCase::awaySeconds;
        case ClockCase::Outcome::KeepsWait: return wait;
        case ClockCase::Outcome::Ends: return 0;
    }
    return wait;
}
