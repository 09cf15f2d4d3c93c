#pragma once

#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

class ScreenBase;

/// Every object, active or not, with this name or whose path ends this way, such as "PauseScreen/Resume".
List<Ref<GameObject>> FindObjects(const std::string& path);

/// A field or method, written "Class.member", or "Object:Class.member" where the class alone does not say enough.
struct MemberPath {
    /// Throws StepError for a malformed path or an unknown class.
    explicit MemberPath(const std::string& text);

    /// Prefers one on an active object. Null when there is none.
    Ref<Component> FindComponent() const;

    std::string object;
    const ComponentType* type = nullptr;
    std::string member;
};

/// Where a finger has to land to hit an object, or why it cannot.
struct Aim {
    Vector2 point;
    /// Empty when the object can be hit.
    std::string obstacle;
};

/// Aims at the middle of the first collider on the object or below it.
Aim AimAt(GameObject& object);
/// Aims at the first of these objects that can be hit.
Aim AimAt(const std::string& path);
/// Whether a camera that draws to the screen has this point of the layer in view.
bool IsOnScreen(Vector3 point, int layer);

/// Why a touch would not reach the controls of the screen; empty when it would.
std::string FindObstacle(const ScreenBase& screen);

/// Whether a component is of a kind. The bot and the damage ledger look for shots, streams and shells in every frame,
/// where a cast of every component would cost more than the game's own frame: each class is told once, and after that
/// by a look-up of the class's own record, which one program has once (a look-up by its name would hash the name).
template <class T>
T* AsKind(Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        static std::unordered_map<const std::type_info*, bool> isOfKind;
        const auto [known, isNew] = isOfKind.try_emplace(&typeid(component), false);
        if (isNew) known->second = dynamic_cast<T*>(&component) != nullptr;
        return known->second ? dynamic_cast<T*>(&component) : nullptr;
    }
}

/// The active components of each kind in every scene, in the order that FindObjectsOfType gives, in one walk.
template <class... Kinds>
std::tuple<List<Ref<Kinds>>...> FindEach() {
    std::tuple<List<Ref<Kinds>>...> found;
    List<Ref<Component>> parts;
    for (GameObject* root : World::GetRoots()) {
        if (!root->IsActiveSelf()) continue;
        root->Visit(Search::ActiveOnly, [&](GameObject& object) {
            parts.clear();
            object.AppendComponents(parts);
            for (const Ref<Component>& part : parts) {
                Component& component = *part.Get();
                (
                    [&] {
                        if (Kinds* match = AsKind<Kinds>(component)) std::get<List<Ref<Kinds>>>(found).push_back(match);
                    }(),
                    ...);
            }
        });
    }
    return found;
}

template <class T>
List<Ref<T>> FindEvery() {
    return std::get<0>(FindEach<T>());
}
