/*
 * Tries numbered names from 1 upwards until one is free, without creating the file.
 */
#include "platform/storage/damaged_files.h"

#include "platform/core/text.h"

std::filesystem::path DamagedFiles::FindFreeName(const std::filesystem::path& file) {
    std::filesystem::path target;
    int number = 0;
    do {
        target = Text::Format("{}.damaged-{}", file.string(), ++number);
    } while (std::filesystem::exists(std::filesystem::symlink_status(target)));
    return target;
}
