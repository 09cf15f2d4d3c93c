#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "platform/services/local/picture_folder.h"

/// Has the desktop open web and mail addresses. Other kinds are refused, since an address may come from a server.
class DesktopDevice : public LocalDevice {
public:
    using LocalDevice::LocalDevice;

    /// The desktop's opener answers within a second or so, meanwhile the game goes on.
    bool OpenUrl(const std::string& url, Refusal onRefused = {}) override;
    bool CanSendMail() const override { return true; }
    bool ShowMailComposer(const Mail& mail, Refusal onRefused = {}) override;

private:
    using OpenTimes = std::map<std::string, std::chrono::steady_clock::time_point>;
    /// When each address was last handed to the opener, so that a double click opens one page or mail, not two. Shared
    /// with the opener's answer, which may come after the device is gone.
    std::shared_ptr<OpenTimes> recentlyOpened = std::make_shared<OpenTimes>();
};
