/*
 * Keeps one map from class names to component types, which holds only pointers, so a registered
 * type must live as long as the map is used.
 */
#include "platform/scene/component_type.h"

#include <map>

namespace {

std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    // Built on first use, because components register during static initialization, whose order
    // across source files is not fixed.
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}

}  // namespace

bool ComponentType::Register(const ComponentType& type) {
    if (Registry().emplace(type.name, &type).second) return true;
    throw std::logic_error("two component classes are named " + type.name);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

List<const ComponentType*> ComponentType::GetRegistered() {
    List<const ComponentType*> types;
    for (const auto& entry : Registry()) types.push_back(entry.second);
    return types;
}
