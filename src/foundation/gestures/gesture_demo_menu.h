#pragma once

#include "platform/scripting.h"

/// A developer's menu that adds one recognizer of each kind and logs what it sees.
class GestureDemoMenu : public Script {
public:
    void Describe(Schema& schema) override;
    void OnGUI() override;

private:
    void AddTap();
    void AddHold();
    void AddPan();
    void AddSwipe();
    void AddPinch();
    void AddRotation();
    void AddRegion();
    void AddDial();
    void AddPress();

    /// What pinches scale and rotations turn.
    Ref<Transform> demoObject;
};
