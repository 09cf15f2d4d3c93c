#pragma once

#include <filesystem>

#include "platform/scripting.h"

class Texture2D;

/// The files in which friends' records and pictures are kept.
namespace FriendFiles {

/// Takes any kind of line end. An unreadable file is logged and has no lines.
List<std::string> ReadLines(const std::filesystem::path& file);
/// Null when the file is missing, holds no picture or holds one too small to show.
Shared<Texture2D> LoadPicture(const std::filesystem::path& file);

}  // namespace FriendFiles
