#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/list.h"
#include "platform/services/plugin.h"

/// What the device does for the game. The default draws alerts in the game and does nothing else.
/// The locale is in SystemInfo.
class DevicePlugin : public Plugin<DevicePlugin> {
public:
    struct ReviewPrompt {
        std::string title;
        std::string message;
        std::string storeId;
        /// With both at 0 the prompt comes at once.
        int launchesBeforePrompt = 0;
        float hoursBetweenPrompts = 0;
    };
    struct Mail {
        std::string recipient;
        std::string subject;
        std::string body;
        bool isHtml = false;
    };

    /// The text of the button.
    static inline Event<const std::string&> OnAlertButtonClicked;

    /// Takes all input until a button is pressed. Further alerts wait their turn.
    virtual void ShowAlert(const std::string& title, const std::string& message, const List<std::string>& buttons);
    virtual void ShowActivityIndicator(const std::string& /*label*/) {}
    virtual void HideActivityIndicator() {}
    virtual void AskForReview(const ReviewPrompt& /*prompt*/) {}

    /// Called through ServiceMessages when a device that first answered true learns that nothing took the address.
    using Refusal = std::function<void()>;

    /// False when nothing on the device takes such an address; a device that learns it only later calls `onRefused`.
    virtual bool OpenUrl(const std::string& /*url*/, Refusal /*onRefused*/ = {}) { return false; }
    virtual bool CanSendMail() const { return false; }
    /// False when nothing on the device took the mail, with a later refusal as for OpenUrl.
    virtual bool ShowMailComposer(const Mail& /*mail*/, Refusal /*onRefused*/ = {}) { return false; }
    virtual void SaveImageToAlbum(const std::filesystem::path& /*image*/) {}
    virtual void Vibrate() {}
};
