#pragma once

#include <functional>
#include <string>

#include "platform/storage/profile.h"

/// Tells the player, in the game's words, what became of the saves: what the start found, once the texts are
/// loaded, and a disk that refuses to save, when it begins.
namespace SaveNotices {

/// Calls `seen` once the player has answered the text, which may be long after it returns.
using Show = std::function<void(const std::string& text, std::function<void()> seen)>;

/// The start's notice counts as seen only when `show` says so, so that a game ended before comes back to it.
void Install(Profile::Notice atStart, Show show);
/// The key of the notice's text.
std::string GetTextKey(Profile::Notice notice);
/// At the quit, while the texts are still loaded: says so when changes could not be written.
void TellIfUnsaved();

}  // namespace SaveNotices
