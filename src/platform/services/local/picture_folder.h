#pragma once

#include <filesystem>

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

/// Shares pictures by copying them to a folder, and tells where each went. A share without a picture is cancelled.
class FolderShare : public SharePlugin {
public:
    static constexpr const char* activityName = "folder";

    explicit FolderShare(std::filesystem::path album) : album(std::move(album)) {}

    void Share(const List<std::string>& items) override;

private:
    std::filesystem::path album;
};

/// Where the desktop keeps the player's pictures: $XDG_PICTURES_DIR, else what `xdg-user-dir PICTURES` names unless
/// that is the home folder itself, else ~/Pictures. Empty without even a home folder.
std::filesystem::path FindPicturesFolder();
