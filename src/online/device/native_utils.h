#pragma once

#include "platform/scripting.h"
#include "platform/services/device_plugin.h"

class Texture2D;

/// The game's one door to the device's alerts, mail, sharing, locale and local notifications.
class NativeUtils {
public:
    enum class LocaleKind { Other = 1, Home = 2 };

    NativeUtils() = delete;

    /// The alert handlers get the text of the button that is pressed.
    static void ShowAlert(const std::string& title, const std::string& message, const List<std::string>& buttons);
    template <class Receiver, class Method>
    static void SetAlertHandler(Receiver* receiver, Method method) {
        DevicePlugin::OnAlertButtonClicked.AddUnique(receiver, method);
    }
    template <class Receiver, class Method>
    static void RemoveAlertHandler(Receiver* receiver, Method method) {
        DevicePlugin::OnAlertButtonClicked.Remove(receiver, method);
    }
    static void ShowReviewPrompt(int launchCount, const std::string& title, const std::string& message,
                                 const std::string& storeId, float hoursBetweenPrompts);
    static void ShowReviewPromptNow(const std::string& title, const std::string& message, const std::string& storeId);
    /// False when nothing on the device took the mail; `onRefused` comes when the device learns that only later.
    static bool ShowMailComposer(const std::string& recipient, const std::string& subject, const std::string& body,
                                 bool isHtml, DevicePlugin::Refusal onRefused = {});
    /// False, once an alert has told the player why, when the device shows nothing that the game schedules or that
    /// friends push: a yes to being told would otherwise be a promise that nothing keeps.
    static bool CheckNotificationsShown();
    /// Opens a web page in the desktop's browser, or says in an alert that there is none to open or that it could not
    /// be opened, with its address, so that a button for it never does nothing.
    static void OpenLink(const std::string& url);
    static void ShowActivityIndicator(const std::string& label);
    static void HideActivityIndicator();

    /// The country code.
    static std::string GetLocaleValue();
    static bool IsOtherLocale();
    /// Settled by the first call.
    static LocaleKind GetLocaleKind();
    /// The unit of distance: miles at home, and kilometres elsewhere.
    static std::string GetLocaleText();
    /// Turns world units into that unit.
    static float GetLocaleFactor();

    static void ShareItem(const std::string& item);
    /// One of the handlers runs when the sheet closes, and then the image is deleted. A sheet that fails says so in an
    /// alert.
    static void ShowShareSheet(const std::string& imagePath, const std::string& text,
                               std::function<void()> onCancelled = {},
                               std::function<void(const std::string& activity)> onFinished = {});
    /// These two write under the persistent data path; a screenshot only once the next picture has been drawn.
    static void SaveTextureAsPng(const std::string& fileName, const Shared<Texture2D>& texture);
    static void CaptureScreenshot(const std::string& fileName);
    static void SaveImageToAlbum(const std::string& imagePath);

    static bool AreRemoteNotificationsEnabled();
    static void ScheduleLocalNotification(int seconds, const std::string& body);
    static void CancelLocalNotifications();
};
