#pragma once

#include "platform/scripting.h"

class TouchControlBase;

/// The friends list's prompt to connect to Facebook, and the invitation by mail that the list places after its rows.
class TargetToggleAlt : public Script {
public:
    void Describe(Schema& schema) override;

    /// Shows the connect buttons that suit the session and the connect reward.
    void Show();
    void Hide() { root->SetActive(false); }
    void CheckMail();
    /// False on a device that cannot send mail, which gets no invitation.
    bool IsMailAvailable() const { return mailAvailable; }
    TouchControlBase& GetInviteControl() const { return *inviteControl; }

protected:
    void Awake() override { CheckMail(); }

private:
    Ref<GameObject> root;
    /// For a player who has had the reward for connecting.
    Ref<TouchControlBase> reconnectElement;
    Ref<TouchControlBase> connectElement;
    Ref<TouchControlBase> connectedElement;
    /// Lives outside the root, since the list takes it into its rows.
    Ref<TouchControlBase> inviteControl;
    bool mailAvailable = true;
};
