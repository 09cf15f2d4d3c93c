/*
 * Saves pictures as numbered copies in an album folder, shares text through the clipboard, and
 * finds the desktop's pictures folder. The device and the share both copy through CopyInto, which
 * reports failure as an empty path. Share sorts its items into pictures and texts by file name
 * alone and then posts how it went.
 */
#include "platform/services/local/picture_folder.h"

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "platform/services/service_messages.h"

namespace {

bool NamesPicture(const std::filesystem::path& item) {
    return item.extension() == ".png" || item.extension() == ".jpg";
}

bool IsPicture(const std::filesystem::path& item) {
    // With an error code the check does not throw; a file that cannot be looked at counts as no
    // picture.
    std::error_code error;
    return NamesPicture(item) && std::filesystem::is_regular_file(item, error);
}

/// Numbers the copy, since the game reuses its file names. Empty when it could not be made.
std::filesystem::path CopyInto(const std::filesystem::path& album, const std::filesystem::path& picture) {
    std::error_code error;
    std::filesystem::create_directories(album, error);
    std::filesystem::path copy;
    // The empty path makes the loop run at least once. "shot.png" becomes "shot-001.png", or
    // "shot-002.png" when the first is taken.
    for (int number = 1; copy.empty() || std::filesystem::exists(copy, error); ++number) {
        copy = album / Text::Format("{}-{:03}{}", picture.stem().string(), number, picture.extension().string());
    }
    // Without an overwrite option copy_file refuses an existing target, so a file that appears
    // after the check above is kept. A folder that could not be created also comes to light here.
    if (std::filesystem::copy_file(picture, copy, error)) return copy;
    Debug::LogWarning("Cannot save {}: {}", copy.string(), error.message());
    return {};
}

std::string GetVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The first line that the tool writes, without its line break. Empty when it is missing or fails.
std::string AskXdgUserDir() {
    FILE* answer = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
    if (!answer) return {};
    std::string line;
    for (int character = std::fgetc(answer); character != EOF && character != '\n'; character = std::fgetc(answer)) {
        line += static_cast<char>(character);
    }
    // When the tool is missing, the shell itself ends with an error, so its status covers that
    // case too.
    return pclose(answer) == 0 ? line : "";
}

}  // namespace

void LocalDevice::SaveImageToAlbum(const std::filesystem::path& image) { CopyInto(album, image); }

void FolderShare::Share(const List<std::string>& items) {
    List<std::string> saved, texts;
    bool hasPicture = false, hasUncopied = false;
    for (const std::string& item : items) {
        if (!NamesPicture(item)) {
            if (!item.empty()) texts.push_back(item);
            continue;
        }
        hasPicture = true;
        // A picture name without a file behind it is passed over. If nothing else was saved or
        // failed to copy, the share ends as cancelled.
        if (!IsPicture(item)) continue;
        if (const std::filesystem::path copy = CopyInto(album, item); !copy.empty()) {
            saved.push_back(copy.string());
        } else {
            hasUncopied = true;
        }
    }
    // The text that goes with a picture is its caption, which the folder has no place for.
    if (!hasPicture && !texts.empty()) return ShareTexts(texts);
    if (saved.empty() && hasUncopied) return ServiceMessages::Post(OnFailed, "the pictures folder keeps nothing");
    if (saved.empty()) return ServiceMessages::Post(OnCancelled);
    // One saved copy is enough to finish: with two pictures of which one fails, there is one
    // OnSaved and then OnFinished.
    for (const std::string& copy : saved) ServiceMessages::Post(OnSaved, copy);
    ServiceMessages::Post(OnFinished, activityName);
}

void FolderShare::ShareTexts(const List<std::string>& texts) const {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : "\n") + text;
    // The clipboard function answers with the reason for a failure, and with an empty text on
    // success.
    if (const std::string why = clipboard(joined); !why.empty()) {
        Debug::LogWarning("Cannot put the text on the clipboard: {}", why);
        return ServiceMessages::Post(OnFailed, why);
    }
    ServiceMessages::Post(OnFinished, clipboardActivity);
}

std::string FolderShare::PutOnClipboard(const std::string& text) {
    // SDL's clipboard belongs to its video part, which has to be running first.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return "there is no window, so no clipboard";
    return SDL_SetClipboardText(text.c_str()) == 0 ? "" : SDL_GetError();
}

std::filesystem::path FindPicturesFolder() {
    if (const std::string named = GetVariable("XDG_PICTURES_DIR"); !named.empty()) return named;
    const std::filesystem::path home = GetVariable("HOME");
    // The tool names the home folder when the desktop has set no pictures folder.
    const std::filesystem::path asked = AskXdgUserDir();
    // Appending "" ends both paths in a slash, so "/home/me" and "/home/me/" compare as equal.
    if (!asked.empty() && (asked / "").lexically_normal() != (home / "").lexically_normal()) return asked;
    // Without HOME the result is empty, which callers must check before they add to it.
    return home.empty() ? home : home / "Pictures";
}
