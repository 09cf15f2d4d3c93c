/*
 * Shows the overlay, requests a capture, waits for the file to appear and then opens the share
 * sheet or an alert.
 */
#include "screens/screenshot_share.h"

#include <filesystem>

#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "online/device/native_utils.h"
#include "platform/services/application.h"

namespace {

constexpr const char* fileName = "screenshot.png";
constexpr float pollSeconds = 0.2f;
constexpr int pollCount = 15;

bool RequestCapture(const std::filesystem::path& file) {
    // An exception from either step is logged and turned into false, so the caller skips the wait
    // and goes straight to the alert.
    try {
        // An earlier share's picture would pass for the new one.
        std::filesystem::remove(file);
        Application::CaptureScreenshot(fileName);
        return true;
    } catch (const std::exception& failure) {
        Debug::LogError("The screenshot failed: {}", failure.what());
        return false;
    }
}

}  // namespace

Routine ShareScreenshot(std::string text, Ref<GameObject> overlay) {
    InputLayer::SetTouchEnabled(false);
    if (overlay) overlay->SetActive(true);
    // Gives the overlay a frame to appear before the capture.
    co_await NextFrame{};

    const std::filesystem::path file = Application::GetPersistentDataPath() / fileName;
    const bool requested = RequestCapture(file);
    bool captured = false;
    // Looks at most 15 times, 0.2 seconds apart, so it gives up after about 3 seconds.
    for (int poll = 0; requested && !captured && poll < pollCount; ++poll) {
        co_await WaitForSeconds{pollSeconds};
        captured = std::filesystem::exists(file);
    }
    if (captured) {
        NativeUtils::ShowShareSheet(file.string(), text);
    } else {
        NativeUtils::ShowAlert(Localization::Get("share.failedTitle"), Localization::Get("share.failed"),
                               {Localization::Get("ui.ok")});
    }
    co_await NextFrame{};

    if (overlay) overlay->SetActive(false);
    co_await NextFrame{};
    InputLayer::SetTouchEnabled(true);
}
