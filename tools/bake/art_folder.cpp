/*
 * Resolves the path of a source and records it once it is known to exist.
 */
#include "bake/art_folder.h"

#include <stdexcept>

namespace bake {

std::filesystem::path ArtFolder::Use(const std::string& name) {
    if (!Has(name)) throw std::runtime_error((root / name).string() + ": no such file");
    return *filesRead.insert(root / name).first;
}

}  // namespace bake
