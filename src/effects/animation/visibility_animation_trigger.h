#pragma once

#include "platform/math/geometry.h"
#include "platform/scripting.h"

class Animation;

/// Plays one of its clips, or else the default one, the first time that its box comes into the main camera's view.
class VisibilityAnimationTrigger : public Script {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

protected:
    void Start() override;
    void Update() override;

private:
    Bounds GetWorldBounds() const { return {GetTransform().GetPosition() + center, size}; }

    Ref<Animation> animation;
    List<std::string> clipNames;
    /// The box neither turns nor scales with the object.
    Vector3 center;
    Vector3 size;
    bool played = false;
};
