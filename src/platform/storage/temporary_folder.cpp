/*
 * Makes a uniquely named directory on construction and removes it with its contents on
 * destruction.
 */
#include "platform/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "veltrane-XXXXXX";
    // mkdtemp fills in the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Receives a failure to delete, which would otherwise be thrown out of a destructor and end
    // the program.
    std::error_code leftForTheSystem;
    std::filesystem::remove_all(path, leftForTheSystem);
}
