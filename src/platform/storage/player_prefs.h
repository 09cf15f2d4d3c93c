#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/core/list.h"

/// Saved ints, floats and texts in one key space. A key that holds another type reads as the default.
/// Nobody asks for a save: what a frame changed is committed together at its end.
namespace PlayerPrefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

/// Play was given `fallback` for a key whose saved value could not be read. Setting that key to a fallback it was
/// given then leaves the saved value as it is; setting anything else replaces it. Getters note this themselves.
void NoteFallback(std::string_view key, std::variant<int, float, std::string> fallback);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
/// Sorted.
List<std::string> GetKeys();
void DeleteKey(std::string_view key);
/// Also deletes the saved values that could not be read, which no other call reaches.
void DeleteAll();

/// Writes the changes to the open profile, if there is one. The engine calls it.
void Commit();

}  // namespace PlayerPrefs
