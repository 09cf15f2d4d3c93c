/*
 * Keeps a creating function for each registered type name.
 */
#include "platform/assets/asset.h"

#include <map>

namespace {

// Built on first use, so static initialisers in any source file can register.
std::map<std::string, Shared<Asset> (*)(), std::less<>>& Registry() {
    static std::map<std::string, Shared<Asset> (*)(), std::less<>> registry;
    return registry;
}

}  // namespace

bool Asset::Register(const std::type_info& type, Shared<Asset> (*create)()) {
    // A name already taken keeps its first function, and this returns false.
    return Registry().emplace(NameOfType(type), create).second;
}

Shared<Asset> Asset::Create(std::string_view typeName) {
    const auto found = Registry().find(typeName);
    return found == Registry().end() ? nullptr : found->second();
}
