#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;
