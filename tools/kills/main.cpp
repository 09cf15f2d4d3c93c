/*
 * Reads the options, fills in the pilot and the folder where none were given, runs the kill rounds
 * and prints their tally. The exit status is a success only when the rounds finished without a
 * fault.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "foundation/saved_value_check.h"
#include "kills/kill_rounds.h"
#include "platform/core/debug.h"

int main(int argumentCount, char** arguments) {
    // The defaults stand in the struct, and capture_default_str copies them into the help text as
    // each option is added.
    KillSettings settings;
    CLI::App app("Kills the pilot at random moments of play and checks the saves. See docs/robustness.md.",
                 "veltrane-kills");
    app.add_option("--kills", settings.kills, "How many kills")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--seed", settings.seed, "The seed of the moments and of play")->capture_default_str();
    app.add_option("--longest", settings.longestSeconds, "The most real seconds before a kill")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--folder", settings.folder, "Where the profile and the logs go (default: a fresh temporary one)");
    app.add_option("--pilot", settings.pilot, "The pilot (default: the one beside this program)")
        ->check(CLI::ExistingFile);
    // Returns from main by itself after a wrong option or a request for help.
    CLI11_PARSE(app, argumentCount, arguments);
    // The save is read as the game reads it, so that a value it would restore from the backup counts as a fault.
    SavedValueCheck::Install();

    // On Linux this link leads to the running program, so the pilot is found beside it whatever
    // the current folder is.
    if (settings.pilot.empty())
        settings.pilot = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "veltrane-pilot";
    // Noted before the folder is filled in, since afterwards a temporary one looks like one that
    // the user chose.
    const bool isTemporary = settings.folder.empty();
    if (isTemporary) {
        std::string pattern = std::filesystem::temp_directory_path() / "veltrane-kills-XXXXXX";
        // mkdtemp replaces the six X's in place, so the pattern then holds the name of the folder
        // it created.
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot create " << pattern << '\n';
            return EXIT_FAILURE;
        }
        settings.folder = pattern;
    }

    try {
        const KillTally tally = RunKillRounds(settings);
        for (const std::string& fault : tally.faults) std::cout << "fault: " << fault << '\n';
        std::cout << "kills=" << tally.kills << " exact=" << tally.exact << " newer=" << tally.newer
                  << " unkilled=" << tally.unkilled << " failed-steps=" << tally.failedSteps
                  << " purchases=" << tally.purchases << " merges=" << tally.merges
                  << " faults=" << tally.faults.Count() << std::endl;
        std::cout << "by stage, kills/in a level/purchases/merges:";
        for (std::size_t stage = 0; stage < tally.stages.size(); ++stage) {
            const StageTally& counts = tally.stages[stage];
            // One group for each stage, counted from 1: "3=12/5/4/1" means 12 kills with stage 3
            // selected, 5 of them in a level, 4 purchases and 1 merge.
            std::cout << ' ' << stage + 1 << '=' << counts.kills << '/' << counts.inLevels << '/' << counts.purchases
                      << '/' << counts.merges;
        }
        std::cout << std::endl;
        if (!tally.faults.empty()) {
            std::cout << "The profile, scripts and logs are in " << settings.folder.string() << std::endl;
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\nThe profile and logs are in " << settings.folder.string() << '\n';
        return EXIT_FAILURE;
    }
    // Reached only without faults or errors, whose returns above keep the folder for study. A
    // folder that the user named is kept in any case.
    if (isTemporary) std::filesystem::remove_all(settings.folder);
    return EXIT_SUCCESS;
}
