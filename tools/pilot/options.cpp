/*
 * Turns the command line into Options, and Options with the Progress of a run back into a command
 * line. The second serves a restart: the new process parses what ToArguments wrote and goes on
 * from there. An option that has to outlast a restart therefore needs a place in both methods,
 * under the same name. Parse ends the process itself when the arguments are refused or help is
 * asked for, so its caller sees only accepted options.
 */
#include "pilot/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "platform/core/text.h"

namespace {

constexpr int maxPixels = 8192;

void ReadSize(Options& options, const std::string& size) {
    // A side that is no number becomes 0 and fails the check below. The count of sides matters by
    // itself: "600" alone is both front and back and would pass as 600 by 600.
    const List<std::string> sides = Text::Split(size, "x");
    options.width = Text::ParseInt(sides.front()).value_or(0);
    options.height = Text::ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.Count() != 2 || shorter < 1 || longer > maxPixels) {
        throw CLI::ValidationError("--size", "expected a size such as 600x800");
    }
}

/// A day of play at random is more than any run needs.
constexpr float longestMonkeySeconds = 24 * 60 * 60;

/// CLI11 would take an overflow as the largest seed.
void ReadSeed(Options& options, const std::string& text) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, options.seed);
    // from_chars reports a number too large for the seed as an error. It stops at the first
    // character that does not fit, so comparing with the end refuses "12a".
    if (error != std::errc() || stop != end) {
        throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    }
}

/// CLI11 would take nan as a positive number.
void ReadMonkeySeconds(Options& options, const std::string& text) {
    const std::optional<float> seconds = Text::ParseFloat(text);
    // Zero is refused, the full 86400 seconds are allowed, and infinity fails the upper bound.
    if (!seconds || *seconds <= 0 || *seconds > longestMonkeySeconds) {
        throw CLI::ValidationError("--monkey",
                                   Text::Format("expected seconds above 0, up to {}", longestMonkeySeconds));
    }
    options.monkeySeconds = *seconds;
}

}  // namespace

Options Options::Parse(int argumentCount, char** arguments) {
    // The parser holds references into this object and writes to it during parse, so it has to
    // exist before the options are added and live until parse is done.
    Options options;
    CLI::App app("Plays Veltrane as fast as the machine allows. See docs/pilot.md.", "veltrane-pilot");

    CLI::Option_group& task = *app.add_option_group("Task");
    // Exactly one of the script, --monkey and --check-assets must be given; none or two are an
    // error.
    task.require_option(1);
    task.add_option("script", options.script, "The script to run")->check(CLI::ExistingFile);
    task.add_option_function<std::string>(
        "--monkey", [&](const std::string& text) { ReadMonkeySeconds(options, text); },
        "Play this many seconds at random");
    task.add_flag("--check-assets", options.checksAssets, "Load every scene and prefab");

    app.add_option("--profile", options.profile, "The folder of the saves (default: a fresh temporary one)");
    app.add_option_function<std::string>(
        "--seed", [&](const std::string& text) { ReadSeed(options, text); }, "The seed of all chance (default: 1)");
    app.add_flag("--render", options.renders, "Draw offscreen");
    app.add_flag("--window", options.isWindowed,
                 "Draw into a window on the display, 60 pictures a second as the game shows them");
    app.add_flag("--stills", options.drawsStills, "Draw only the frames of screenshots, which is far quicker");
    app.add_flag("--measure", options.measures, "Print frame times, draw calls, load times and memory by scene");
    app.add_flag("--damage", options.reportsDamage, "Print who hurt the ship, and how much, whenever a level ends");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { ReadSize(options, size); }, "The screen (default: 600x800)");
    app.add_option("--journal", options.journal, "Add a line of progress figures to this file after each save");
    app.add_option("--assets", options.extraAssets, "Content that is searched before the game's")
        ->check(CLI::ExistingDirectory);

    // How far an earlier process of the same run came, as written by ToArguments. A first start
    // leaves these at their defaults, and a nextStep of 0 is what tells Run that nothing is
    // resumed.
    Progress& progress = options.progress;
    CLI::Option_group& hidden = *app.add_option_group("");
    hidden.add_option("--resume-step", progress.nextStep);
    hidden.add_option("--resume-frames", progress.frameCount);
    hidden.add_option("--resume-errors", progress.errorCount);
    hidden.add_option("--resume-timeout", progress.timeLimit);
    hidden.add_option("--resume-clock", progress.wallClock);
    hidden.add_option("--resume-zone", progress.utcOffset);
    // Takes a value, 0 or 1, unlike the flags above. The new process gets the folder by --profile
    // and could not tell otherwise that it has to delete it at the end.
    hidden.add_option("--resume-temporary", options.isProfileTemporary);

    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too. exit prints the text that fits and
        // gives the code for the process, which is 0 for help.
        std::exit(app.exit(error));
    }
    return options;
}

// Needs the options as the run has changed them: the profile is by now the temporary folder if
// none was given, and the size is the one the script asked for. Each name and its value form one
// string that goes to execv without a shell, so blanks in a path need no quotes.
std::vector<std::string> Options::ToArguments(const Progress& reached) const {
    // The first entry takes the place of the program name, which the parser does not read as an
    // option.
    std::vector<std::string> arguments{"veltrane-pilot",
                                       "--profile=" + profile,
                                       "--seed=" + std::to_string(seed),
                                       Text::Format("--size={}x{}", width, height),
                                       Text::Format("--resume-step={}", reached.nextStep),
                                       Text::Format("--resume-frames={}", reached.frameCount),
                                       Text::Format("--resume-errors={}", reached.errorCount),
                                       Text::Format("--resume-timeout={}", reached.timeLimit),
                                       Text::Format("--resume-clock={:.6f}", reached.wallClock),
                                       Text::Format("--resume-zone={:.0f}", reached.utcOffset),
                                       Text::Format("--resume-temporary={:d}", isProfileTemporary ? 1 : 0)};
    // Gives the single task that Parse demands. For the monkey it is the time still left, which
    // must be above 0 or ReadMonkeySeconds would refuse it. --check-assets has no place here
    // because that task returns before any restart.
    arguments.push_back(script.empty() ? Text::Format("--monkey={}", monkeySeconds) : script);
    if (renders) arguments.push_back("--render");
    if (drawsStills) arguments.push_back("--stills");
    if (isWindowed) arguments.push_back("--window");
    if (measures) arguments.push_back("--measure");
    if (reportsDamage) arguments.push_back("--damage");
    if (!extraAssets.empty()) arguments.push_back("--assets=" + extraAssets);
    // The journal is opened for appending, so the new process adds to the lines already there.
    if (!journal.empty()) arguments.push_back("--journal=" + journal);
    return arguments;
}
