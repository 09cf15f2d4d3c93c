#pragma once

#include "platform/scripting.h"

class Animator;

/// Steps an Animator through a list of speeds, easing into each. It is enabled only while it eases.
class AnimatorSpeedRamp : public Script {
public:
    void Describe(Schema& schema) override;

    /// Eases to the next speed of the list; at the last one it does nothing.
    void Next();

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Animator> animator;
    List<float> speeds;
    /// Seconds. Each frame closes that share of what is left, so the ease starts fast.
    float rampTime = 0;
    int index = 0;

    float progress = 0;
};
