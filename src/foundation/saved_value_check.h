#pragma once

#include <string>

#include "platform/storage/pref_cache.h"

/// What the game can use of a saved value, which the profile asks before it hands the save to PlayerPrefs.
namespace SavedValueCheck {

/// A scrambled entry must unscramble, and a count, level, flag or index must be a whole number in the range that
/// the game itself writes: a larger one would make the game loop for minutes, overflow or index out of range.
bool IsUsable(const std::string& storedKey, const PrefValue& value);
/// The key as the game names it: unscrambled when it is stored scrambled, else as it is stored.
std::string GetKeyName(const std::string& storedKey);

/// Makes IsUsable the check of every profile that is opened from now on, and GetKeyName the name in its warnings.
void Install();

}  // namespace SavedValueCheck
