#pragma once

#include "tween/tween_target.h"

/// Reaches a value by the name under which a component or asset lists it in Describe.
namespace TweenPropertyAccessor {

/// Nothing, and a line in the log, when the target has no member of this name and type.
template <class T>
std::optional<Accessor<T>> Find(const TweenTarget& target, const std::string& member) {
    std::optional<Accessor<T>> found;
    if (const auto component = target.As<Component>()) found = Schema::Of(*component).FindAccessor<T>(member);
    if (const auto asset = target.As<Asset>()) found = Schema::Of(*asset).FindAccessor<T>(member);
    if (!found) Debug::Log("The target of a tween has no {0} named {1}", NameOfType(typeid(T)), member);
    return found;
}

}  // namespace TweenPropertyAccessor
