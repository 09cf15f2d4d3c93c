#pragma once

#include "platform/scripting.h"

class TouchControlBase;

/// The friends list's prompt to connect to Facebook.
class TargetToggleAlt : public Script {
public:
    void Describe(Schema& schema) override;

    void Show();
    void Hide() { root->SetActive(false); }
    void CheckMail();
    bool IsMailAvailable() const { return mailAvailable; }

protected:
    void Awake() override { CheckMail(); }

private:
    Ref<GameObject> root;
    /// For a player who has had the reward for connecting.
    Ref<TouchControlBase> reconnectElement;
    Ref<TouchControlBase> connectElement;
    Ref<TouchControlBase> connectedElement;
    bool mailAvailable = true;
};
