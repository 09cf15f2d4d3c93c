#pragma once

#include <string>
#include <string_view>

/// Server addresses, keys and other secrets, from `assets/data/services.yaml`. Never log a value.
namespace ServiceSettings {

/// An environment variable overrides the file, even with an empty value: VELTRANE_SCRAMBLE_KEY for "scrambleKey".
/// Throws ContentError for a name that neither has.
std::string Get(std::string_view name);
/// Sets that variable, for this process and those that it starts.
void Override(std::string_view name, const std::string& value);
bool IsOverridden(std::string_view name);

}  // namespace ServiceSettings
