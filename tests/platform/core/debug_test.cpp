/*
 * Checks where log lines go: to standard error, filtered by level, when there is no sink, and
 * otherwise to the sink unfiltered.
 */
#include "platform/core/debug.h"

#include <iostream>
#include <sstream>

#include "support/game_test.h"

namespace {

/// What the lines of each level leave on standard error when no sink takes them.
std::string WriteToStandardError(LogLevel least) {
    std::ostringstream captured;
    // The stream must get its old buffer back before the function returns, because the captured
    // one dies with it.
    std::streambuf* const standardError = std::cerr.rdbuf(captured.rdbuf());
    Debug::SetSink({});
    Debug::SetLeastShownLevel(least);
    Debug::Log("an info line");
    Debug::LogWarning("a warning line");
    // The level is shared by the whole process, so it is put back for later tests.
    Debug::SetLeastShownLevel(LogLevel::Info);
    std::cerr.rdbuf(standardError);
    return captured.str();
}

}  // namespace

TEST(DebugTest, StandardErrorLeavesOutLinesBelowTheLeastShownLevel) {
    EXPECT_EQ(WriteToStandardError(LogLevel::Info), "an info line\nwarning: a warning line\n");
    EXPECT_EQ(WriteToStandardError(LogLevel::Warning), "warning: a warning line\n");
}

TEST_F(GameTest, ASinkGetsEveryLevelWhateverStandardErrorShows) {
    List<LogLevel> levels;
    Debug::SetSink([&](LogLevel level, std::string_view) { levels.push_back(level); });
    Debug::SetLeastShownLevel(LogLevel::Warning);
    Debug::Log("an info line");
    Debug::SetLeastShownLevel(LogLevel::Info);
    EXPECT_EQ(levels, List<LogLevel>{LogLevel::Info});
}
