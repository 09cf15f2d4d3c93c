/*
 * Answers questions about the program by passing them to the part that knows, such as Http,
 * Profile or DevicePlugin, and keeps a few settings in variables that last as long as the process.
 */
#include "platform/services/application.h"

#include "platform/graphics/graphics.h"
#include "platform/net/http.h"
#include "platform/scene/engine.h"
#include "platform/services/device_plugin.h"
#include "platform/storage/profile.h"

namespace Application {
namespace {

// Empty lets Http decide.
std::optional<bool> forcedReachability;
int targetFrameRate = Time::framesPerSecond;
bool runsInBackground = false;

}  // namespace

void Quit() { Engine::RequestQuit(); }
bool OpenURL(const std::string& url, std::function<void()> onRefused) {
    return DevicePlugin::Get().OpenUrl(url, std::move(onRefused));
}
std::string GetVersion() { return VELTRANE_VERSION; }
SystemLanguage GetSystemLanguage() { return SystemInfo::GetLocale().language; }

// Starts from the executable's own link, so the working directory doesn't matter. Throws when the
// link can't be read.
std::filesystem::path GetDataPath() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"; }
std::filesystem::path GetPersistentDataPath() { return Profile::GetFolder(); }

void CaptureScreenshot(const std::string& fileName, int superSize) {
    // A size of 0 or less is raised to 1.
    Graphics::CaptureScreenshot(GetPersistentDataPath() / fileName, std::max(superSize, 1));
}

// Tests whether an answer is set, not what it is, so a forced false also wins over the network.
bool IsInternetReachable() { return forcedReachability ? *forcedReachability : Http::IsReachable(); }
void OverrideReachability(std::optional<bool> isReachable) { forcedReachability = isReachable; }

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int GetTargetFrameRate() { return targetFrameRate; }
void SetRunInBackground(bool runs) { runsInBackground = runs; }
bool RunsInBackground() { return runsInBackground; }

}  // namespace Application
