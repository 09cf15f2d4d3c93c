#pragma once

#include "platform/scripting.h"

/// What a tween animates: a scene object or component, held weakly, or an asset such as a material.
class TweenTarget {
public:
    TweenTarget() = default;
    template <std::derived_from<Object> T>
    TweenTarget(T& object) : object(object) {}
    template <std::derived_from<Object> T>
    TweenTarget(T* object) : object(object) {}
    template <std::derived_from<Object> T>
    TweenTarget(const Ref<T>& object) : object(object) {}
    template <std::derived_from<Asset> T>
    TweenTarget(Shared<T> asset) : asset(std::move(asset)) {}

    /// Still true once the object is destroyed.
    bool IsSet() const { return asset || object.GetId() != ObjectId{}; }
    bool IsAlive() const { return object || asset; }
    /// The target's class. It must be alive.
    const std::type_info& GetType() const { return asset ? typeid(*asset) : typeid(*object); }

    /// A Ref or a Shared, which is null when the target is no `T`.
    template <class T>
    auto As() const {
        if constexpr (std::derived_from<T, Asset>) {
            return std::dynamic_pointer_cast<T>(asset);
        } else {
            return object.As<T>();
        }
    }

    bool operator==(const TweenTarget&) const = default;

private:
    Ref<Object> object;
    Shared<Asset> asset;
};
