#pragma once

#include "platform/scripting.h"

class ActionList;
class Animator;

/// Plays an entrance at the speed of the difficulty, and holds other components back until its clip calls Finish.
class DifficultySpeedAnimator : public Script {
public:
    /// The action list must find its delays scaled when it starts.
    static constexpr int executionOrder = -10;

    void Describe(Schema& schema) override;
    void Finish();

protected:
    void Start() override;

private:
    Ref<Animator> animator;
    Ref<Component> finishBehaviour;
    Ref<ActionList> actions;
    /// Content picks one by its place on the object, where the transform is first: "./Gun#2".
    List<Ref<Component>> heldBehaviours;
    /// Content must switch these off itself.
    List<Ref<Collider>> heldColliders;
};
