#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The saved numbers that tell how far a player has come and what they have bought, read from the preferences.
/// Comparing two sets of them shows a save that went back, or a purchase that was paid for and not given.
using ProgressFigures = std::map<std::string, long long, std::less<>>;

ProgressFigures ReadProgressFigures();

/// "name=value name=value", sorted by name.
std::string FormatFigures(const ProgressFigures& figures);
/// Nothing for a line that FormatFigures did not write. Words that hold no '=' are skipped, so a line may carry more.
std::optional<ProgressFigures> ParseFigures(std::string_view line);

/// Nothing spent, nothing played and nothing bought, as after the settings screen has started the game anew.
bool IsFreshStart(const ProgressFigures& figures);

/// Empty when one save can take the game from `before` to `after`; otherwise what went wrong.
std::string FindFaultBetween(const ProgressFigures& before, const ProgressFigures& after);
