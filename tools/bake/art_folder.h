#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "bake/recipe.h"

namespace bake {

/// The tree of art sources. Remembers what was read, so that the build knows when to bake again.
class ArtFolder {
public:
    explicit ArtFolder(std::filesystem::path root) : root(std::move(root)) {}

    bool Has(const std::string& name) const { return std::filesystem::is_regular_file(root / name); }
    /// The full path of a source that is about to be read. Throws if there is no such file.
    std::filesystem::path Use(const std::string& name);
    Recipe Load(const std::string& name) { return Recipe::Load(Use(name).string()); }
    const std::set<std::filesystem::path>& FilesRead() const { return filesRead; }

private:
    std::filesystem::path root;
    std::set<std::filesystem::path> filesRead;
};

}  // namespace bake
