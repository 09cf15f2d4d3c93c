/*
 * Finds values by a linear search on their names, and keywords by a binary search that relies on
 * their list staying sorted.
 */
#include "platform/graphics/shader_properties.h"

Color ShaderProperties::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void ShaderProperties::EnableKeyword(std::string_view keyword) {
    // Inserting at the lower bound keeps the order, and the check keeps out duplicates.
    if (!IsKeywordEnabled(keyword)) keywords.emplace(std::ranges::lower_bound(keywords, keyword), keyword);
}

void ShaderProperties::DisableKeyword(std::string_view keyword) { std::erase(keywords, keyword); }

bool ShaderProperties::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::binary_search(keywords, keyword);
}

const ShaderProperties::Value* ShaderProperties::FindValue(std::string_view name) const {
    const auto found = std::ranges::find(values, name, &Entry::name);
    return found == values.end() ? nullptr : &found->value;
}

ShaderProperties::Value& ShaderProperties::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(values, name, &Entry::name);
    // A new entry holds the float 0 until Edit gives it the wanted type. Adding another entry may
    // move them all, so the reference is for immediate use.
    return (found == values.end() ? values.emplace_back(std::string(name)) : *found).value;
}
