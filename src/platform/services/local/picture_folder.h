#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/device_plugin.h"
#include "platform/services/share_plugin.h"

/// A device whose photo album is a folder.
class LocalDevice : public DevicePlugin {
public:
    explicit LocalDevice(std::filesystem::path album) : album(std::move(album)) {}

    void SaveImageToAlbum(const std::filesystem::path& image) override;

private:
    std::filesystem::path album;
};

/// Shares pictures by copying them to a folder, and tells where each went, or fails when none could be copied there. A
/// share of texts alone puts them on the clipboard, one a line; one that has neither is cancelled.
class FolderShare : public SharePlugin {
public:
    static constexpr const char* activityName = "folder";
    /// Puts a text on the clipboard, and gives why it could not, or the empty text.
    using Clipboard = std::function<std::string(const std::string& text)>;

    explicit FolderShare(std::filesystem::path album, Clipboard clipboard = &PutOnClipboard)
        : album(std::move(album)), clipboard(std::move(clipboard)) {}

    void Share(const List<std::string>& items) override;

    /// The desktop's clipboard, which needs the window's video to be running.
    static std::string PutOnClipboard(const std::string& text);

private:
    void ShareTexts(const List<std::string>& texts) const;

    std::filesystem::path album;
    Clipboard clipboard;
};

/// Where the desktop keeps the player's pictures: $XDG_PICTURES_DIR, else what `xdg-user-dir PICTURES` names unless
/// that is the home folder itself, else ~/Pictures. Empty without even a home folder.
std::filesystem::path FindPicturesFolder();
