#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a `restart` hands to the process that goes on with the script.
struct Progress {
    int nextStep = 0;
    int frameCount = 0;
    int errorCount = 0;
    float timeLimit = 0;
    /// Unix seconds.
    double wallClock = 0;
    /// Local time minus UTC, in seconds.
    double utcOffset = 0;
};

struct Options {
    /// Prints the help, or what is wrong, and ends the process when there is nothing to run.
    static Options Parse(int argumentCount, char** arguments);

    /// The command line that continues this script.
    std::vector<std::string> ToArguments(const Progress& reached) const;

    std::string script;
    float monkeySeconds = 0;
    bool checksAssets = false;

    std::string profile;
    bool isProfileTemporary = false;
    std::string extraAssets;
    std::string journal;
    std::uint64_t seed = 1;
    bool renders = false;
    bool drawsStills = false;
    /// Draws into a window on the display and shows it 60 times a second, as the game does.
    bool isWindowed = false;
    bool measures = false;
    bool reportsDamage = false;
    int width = 600;
    int height = 800;
    Progress progress;
};
