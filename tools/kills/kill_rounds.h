#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/core/list.h"

struct KillSettings {
    int kills = 200;
    std::uint64_t seed = 1;
    std::filesystem::path pilot;
    /// Holds the profile, the scripts, the journals and the pilot's output.
    std::filesystem::path folder;
    /// Real seconds: each kill comes at a random moment up to this long after the start.
    double longestSeconds = 3;
};

/// What the runs that had one stage selected came to.
struct StageTally {
    int kills = 0;
    /// Kills that came after a level of the stage had begun.
    int inLevels = 0;
    int purchases = 0;
    int merges = 0;
};

struct KillTally {
    int kills = 0;
    /// Kills after which the save held exactly the last state that the journal recorded.
    int exact = 0;
    /// Kills that came between a save and its line in the journal, so the save was one step newer.
    int newer = 0;
    /// Runs that ended by themselves before their kill.
    int unkilled = 0;
    /// Failed steps of the runs' scripts, which end a run before its kill; errors that the game logged are faults.
    int failedSteps = 0;
    int purchases = 0;
    int merges = 0;
    /// By stage, from the first.
    std::array<StageTally, 8> stages{};
    List<std::string> faults;
};

/// Plays on one profile until it has been killed `kills` times, and checks after each kill that the game starts
/// again, that nothing saved was lost and that every purchase was whole. Throws std::runtime_error when it cannot go
/// on.
KillTally RunKillRounds(const KillSettings& settings);
