#pragma once

#include "platform/scene/game_object.h"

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
