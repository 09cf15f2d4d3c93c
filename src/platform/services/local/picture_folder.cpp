#include "platform/services/local/picture_folder.h"

#include "platform/services/service_messages.h"

namespace {

bool IsPicture(const std::filesystem::path& item) {
    std::error_code error;
    return (item.extension() == ".png" || item.extension() == ".jpg") && std::filesystem::is_regular_file(item, error);
}

/// Numbers the copy, since the game reuses its file names.
bool CopyInto(const std::filesystem::path& album, const std::filesystem::path& picture) {
    std::error_code error;
    std::filesystem::create_directories(album, error);
    std::filesystem::path copy;
    for (int number = 1; copy.empty() || std::filesystem::exists(copy, error); ++number) {
        copy = album / Text::Format("{}-{:03}{}", picture.stem().string(), number, picture.extension().string());
    }
    if (std::filesystem::copy_file(picture, copy, error)) return true;
    Debug::LogWarning("Cannot save {}: {}", copy.string(), error.message());
    return false;
}

}  // namespace

void LocalDevice::SaveImageToAlbum(const std::filesystem::path& image) { CopyInto(album, image); }

void FolderShare::Share(const List<std::string>& items) {
    bool isSaved = false;
    for (const std::string& item : items) isSaved |= IsPicture(item) && CopyInto(album, item);
    if (!isSaved) return ServiceMessages::Post(OnCancelled);
    OnSaved(album);
    ServiceMessages::Post(OnFinished, activityName);
}
