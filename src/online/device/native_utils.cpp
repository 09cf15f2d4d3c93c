/*
 * Passes the game's requests to the device, share and notification plug-ins, and adds localized
 * alerts, the unit of distance and the care of shared pictures. The path of a picture goes into
 * the preferences when it is saved or shared, and the end of a share sheet deletes the file at
 * that path. There is one such path and one shareSheet, so a later picture or sheet takes the
 * place of an earlier one.
 */
#include "online/device/native_utils.h"

#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "platform/core/excerpt.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/input/input.h"
#include "platform/services/application.h"
#include "platform/services/notification_plugin.h"
#include "platform/services/share_plugin.h"

namespace {

constexpr const char* homeCountry = "US";
// Both factors describe the same length: 1000 units are 50 kilometres or about 31 miles. Change
// them together.
constexpr float milesPerUnit = 0.031075f;
constexpr float kilometresPerUnit = 0.05f;
constexpr float pixelsPerPoint = 2;

// Overwrites the path of the picture before, whose file then stays on the disk.
void RememberFile(const std::string& path) { PrefsStore::SetString(PrefKeys::lastSharedImage, path); }

// The path stays in the preferences afterwards. A later call for the same path does no harm, since
// removing a file that is gone is not an error here.
void DeleteRememberedFile() {
    const std::string path = PrefsStore::GetString(PrefKeys::lastSharedImage);
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Debug::LogError("Cannot delete {}: {}", path, error.message());
}

// The reason goes to the log alone; the player gets a general text in the game's language.
void ReportImageFailure(std::string_view reason) {
    Debug::LogError("Cannot save the picture: {}", reason);
    NativeUtils::ShowAlert(Localization::Get("social.errorTitle"), Localization::Get("social.pictureNotSaved"),
                           {Localization::Get("social.ok")});
}

/// As a desktop's player writes a path, with ~ for the home folder.
std::string ShortenHome(const std::string& path) {
    const char* home = std::getenv("HOME");
    // The slash at the end keeps a home of "/home/a" from matching "/home/ab/x.png". Without a
    // home folder the path stays as it is.
    const std::string prefix = home && *home ? std::string(home) + "/" : "";
    return !prefix.empty() && path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

/// A sheet that keeps the picture on this machine says where, since the player would not know where to look.
void TellWhereSaved(const std::string& path) {
    NativeUtils::ShowAlert(Localization::Get("share.savedTitle"),
                           Text::Format(Localization::Get("share.saved"), ShortenHome(path)),
                           {Localization::Get("ui.ok")});
}

void TellNotSaved(const std::string&) {
    NativeUtils::ShowAlert(Localization::Get("social.errorTitle"), Localization::Get("social.pictureNotSaved"),
                           {Localization::Get("social.ok")});
}

/// The subscriber that stands for the open share sheet.
struct ShareSheet {
    // All handlers are added under the address of this one object, so it can drop them without
    // knowing which were set.
    void Unsubscribe() const {
        SharePlugin::OnCancelled.RemoveAll(this);
        SharePlugin::OnFinished.RemoveAll(this);
        SharePlugin::OnFailed.RemoveAll(this);
        SharePlugin::OnSaved.RemoveAll(this);
    }
    template <class... Args>
    void CloseOn(Event<Args...>& event, std::function<void(Args...)> handler) {
        // All four events are dropped before the handler runs, so that one sheet is closed only
        // once. The file goes last, so the handler can still read the picture.
        event.Add(this, [this, handler](Args... arguments) {
            Unsubscribe();
            if (handler) handler(arguments...);
            DeleteRememberedFile();
        });
    }
} shareSheet;

}  // namespace

void NativeUtils::ShowAlert(const std::string& title, const std::string& message, const List<std::string>& buttons) {
    DevicePlugin::Get().ShowAlert(title, message, buttons);
}

void NativeUtils::ShowReviewPrompt(int launchCount, const std::string& title, const std::string& message,
                                   const std::string& storeId, float hoursBetweenPrompts) {
    DevicePlugin::Get().AskForReview({title, message, storeId, launchCount, hoursBetweenPrompts});
}

void NativeUtils::ShowReviewPromptNow(const std::string& title, const std::string& message,
                                      const std::string& storeId) {
    ShowReviewPrompt(0, title, message, storeId, 0);
}

bool NativeUtils::ShowMailComposer(const std::string& recipient, const std::string& subject, const std::string& body,
                                   bool isHtml, DevicePlugin::Refusal onRefused) {
    return DevicePlugin::Get().ShowMailComposer({recipient, subject, body, isHtml}, std::move(onRefused));
}

bool NativeUtils::CheckNotificationsShown() {
    if (NotificationPlugin::Get().CanNotify()) return true;
    ShowAlert(Localization::Get("friends.notificationsTitle"), Localization::Get("notifications.unavailable"),
              {Localization::Get("ui.ok")});
    return false;
}

void NativeUtils::OpenLink(const std::string& url) {
    // Holds its own copy of the address, because OpenURL also receives it and may call it after
    // the caller's string is gone.
    const auto tellNotOpened = [url] {
        const std::string message = url.empty() ? Localization::Get("link.none")
                                                : Text::Format(Localization::Get("link.failed"), Text::Excerpt(url));
        ShowAlert(Localization::Get("link.title"), message, {Localization::Get("ui.ok")});
    };
    // An empty address never reaches OpenURL. A refusal at once shows the alert from here, a later
    // failure through the callback.
    if (url.empty() || !Application::OpenURL(url, tellNotOpened)) tellNotOpened();
}

void NativeUtils::ShowActivityIndicator(const std::string& label) { DevicePlugin::Get().ShowActivityIndicator(label); }

void NativeUtils::HideActivityIndicator() { DevicePlugin::Get().HideActivityIndicator(); }

std::string NativeUtils::GetLocaleValue() { return SystemInfo::GetLocale().countryCode; }

bool NativeUtils::IsOtherLocale() { return GetLocaleValue() != homeCountry; }

NativeUtils::LocaleKind NativeUtils::GetLocaleKind() {
    // Read once, so that the unit and the factor agree for the whole run even if the device's
    // locale changes. An empty country code counts as another country and gives kilometres.
    static const LocaleKind kind = IsOtherLocale() ? LocaleKind::Other : LocaleKind::Home;
    return kind;
}

std::string NativeUtils::GetLocaleText() { return GetLocaleKind() == LocaleKind::Home ? "mi" : "km"; }

float NativeUtils::GetLocaleFactor() { return GetLocaleKind() == LocaleKind::Home ? milesPerUnit : kilometresPerUnit; }

void NativeUtils::ShareItem(const std::string& item) { SharePlugin::Get().Share({item}); }

void NativeUtils::ShowShareSheet(const std::string& imagePath, const std::string& text,
                                 std::function<void()> onCancelled,
                                 std::function<void(const std::string&)> onFinished) {
    RememberFile(imagePath);
    // Otherwise the handlers of a sheet that has not reported its end would run for this one too.
    shareSheet.Unsubscribe();
    shareSheet.CloseOn(SharePlugin::OnCancelled, std::move(onCancelled));
    shareSheet.CloseOn(SharePlugin::OnFinished, std::move(onFinished));
    // The sheet's reason is already in the log; the player would otherwise see a button that did nothing.
    shareSheet.CloseOn(SharePlugin::OnFailed, std::function<void(const std::string&)>(&TellNotSaved));
    // Added without CloseOn, because a saved picture does not close the sheet: the other handlers
    // must stay for the event that does.
    SharePlugin::OnSaved.Add(&shareSheet, &TellWhereSaved);

    const Vector3 pointer = Input::GetMousePosition();
    // The pointer's height is measured from the bottom of the screen, the anchor's from the top
    // and in points. On a screen 2000 pixels high, a pointer at (600, 500) gives the anchor (300,
    // 750).
    const float fromTop = static_cast<float>(Screen::GetHeight()) - pointer.y;
    SharePlugin::Get().SetPopoverAnchor(Vector2(pointer.x, fromTop) / pixelsPerPoint);
    SharePlugin::Get().Share({imagePath, text});
}

void NativeUtils::SaveTextureAsPng(const std::string& fileName, const Shared<Texture2D>& texture) {
    if (!texture) return ReportImageFailure("there is none");
    const std::filesystem::path file = Application::GetPersistentDataPath() / fileName;
    // A failure to encode and a failure to write both end in the alert. The path is remembered
    // only after the write, so a failed save leaves the earlier one in place.
    try {
        TextUtil::WriteFileBytes(file, texture->EncodeToPNG());
        RememberFile(file);
    } catch (const std::exception& error) {
        ReportImageFailure(error.what());
    }
}

void NativeUtils::CaptureScreenshot(const std::string& fileName) {
    Application::CaptureScreenshot(fileName);
    // The path is built from the same name that the capture gets, and is remembered before the
    // file is there.
    RememberFile(Application::GetPersistentDataPath() / fileName);
}

void NativeUtils::SaveImageToAlbum(const std::string& imagePath) { DevicePlugin::Get().SaveImageToAlbum(imagePath); }

bool NativeUtils::AreRemoteNotificationsEnabled() { return NotificationPlugin::Get().AreRemoteNotificationsEnabled(); }

void NativeUtils::ScheduleLocalNotification(int seconds, const std::string& body) {
    NotificationPlugin::Get().ScheduleLocalNotification({DateTime::Now().AddSeconds(seconds), body});
}

void NativeUtils::CancelLocalNotifications() {
    NotificationPlugin::Get().ClearLocalNotifications();
    NotificationPlugin::Get().CancelAllLocalNotifications();
}
