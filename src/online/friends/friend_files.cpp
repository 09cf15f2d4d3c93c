/*
 * Reads a whole file into memory and turns it into lines of text or a texture. A picture has to be
 * decoded before its width can be checked.
 */
#include "online/friends/friend_files.h"

#include "foundation/utilities/text_util.h"
#include "platform/graphics/texture.h"

namespace FriendFiles {

namespace {

constexpr int minPictureWidth = 64;

}  // namespace

List<std::string> ReadLines(const std::filesystem::path& file) {
    // The pairs go first: were single returns replaced before them, each \r\n would become two
    // line ends and add an empty line.
    const std::string text = Text::Replace(Text::Replace(TextUtil::ReadFileBytes(file), "\r\n", "\n"), "\r", "\n");
    List<std::string> lines = Text::Split(text, "\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

Shared<Texture2D> LoadPicture(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    const auto picture = std::make_shared<Texture2D>(1, 1);
    return picture->LoadImage(TextUtil::ReadFileBytes(file)) && picture->GetWidth() >= minPictureWidth ? picture
                                                                                                       : nullptr;
}

}  // namespace FriendFiles
