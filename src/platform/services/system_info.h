#pragma once

#include <string>
#include <string_view>

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

struct Locale {
    /// Reads a name such as "pt_BR.UTF-8".
    static Locale Parse(std::string_view name);

    SystemLanguage language = SystemLanguage::English;
    /// Two capital letters, or empty.
    std::string countryCode = "US";
};

/// The defaults are the same on every machine, so that a run can be repeated.
struct DeviceDescription {
    std::string name = "Pilot";
    /// Of the person at the machine, which the local stand-ins give the player.
    std::string userName = "Pilot";
    /// 32 hexadecimal digits.
    std::string uniqueIdentifier = "0123456789abcdef0123456789abcdef";
    /// Three words, the last of them numbers joined by dots.
    std::string operatingSystem = "Linux kernel 6.1.0";
    std::string graphicsDeviceName;
    /// The model number of a handheld; 0 on a desktop.
    int generation = 0;
    bool supportsImageEffects = true;
    Locale locale;
};

namespace SystemInfo {

/// For hosts and tests to fill in.
DeviceDescription& Edit();

inline const std::string& GetDeviceName() { return Edit().name; }
inline const std::string& GetUserName() { return Edit().userName; }
inline const std::string& GetDeviceUniqueIdentifier() { return Edit().uniqueIdentifier; }
inline const std::string& GetOperatingSystem() { return Edit().operatingSystem; }
inline const std::string& GetGraphicsDeviceName() { return Edit().graphicsDeviceName; }
inline int GetDeviceGeneration() { return Edit().generation; }
inline bool SupportsImageEffects() { return Edit().supportsImageEffects; }
inline const Locale& GetLocale() { return Edit().locale; }

}  // namespace SystemInfo
