#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/system_info.h"

/// The running program and its surroundings.
namespace Application {

/// The program ends after this frame.
void Quit();
/// Hands a web or mail address to the DevicePlugin. False when nothing took it; `onRefused` comes when the device
/// learns that only later.
bool OpenURL(const std::string& url, std::function<void()> onRefused = {});
/// Such as "1.0.0".
std::string GetVersion();
constexpr bool IsEditor() { return false; }
constexpr bool IsPlaying() { return true; }
SystemLanguage GetSystemLanguage();

/// The content folder; read only.
std::filesystem::path GetDataPath();
/// The player's profile folder.
std::filesystem::path GetPersistentDataPath();
/// Writes a PNG under the persistent data path once the next picture has been drawn.
void CaptureScreenshot(const std::string& fileName, int superSize = 1);

/// False until a network back end or an in-process server is there; see Http::IsReachable.
bool IsInternetReachable();
/// Fixes the answer of IsInternetReachable; nothing lets the network decide again.
void OverrideReachability(std::optional<bool> isReachable);

/// A wish only: the game steps at a fixed rate whatever is asked.
void SetTargetFrameRate(int framesPerSecond);
int GetTargetFrameRate();
/// While this is off, which is the default, the game pauses when its window loses the focus.
void SetRunInBackground(bool runs);
bool RunsInBackground();

}  // namespace Application
