#pragma once

#include "platform/scripting.h"

class TextMesh;
class TouchControlBase;

/// Invites the player to connect the social services, shows the player's own score while there is no ranking, and marks
/// the reward for connecting. The screens that need it borrow it into their own layout and send it home again.
class PanelHome : public Script {
public:
    void Describe(Schema& schema) override;

    void RememberHome();
    void ReturnHome();
    void ReturnAndHide();
    /// Shows the content with the connect buttons that still make sense.
    void Refresh();
    void RefreshRewardBadges();

    /// True shows the best score of the current level's mode, false the total of all stages.
    bool GetUseModeScore() const { return useModeScore; }
    void SetUseModeScore(bool use) { useModeScore = use; }

protected:
    void OnEnable() override;

private:
    Ref<GameObject> content;
    Ref<TouchControlBase> facebookButton;
    Ref<TouchControlBase> gameCenterButton;
    Ref<TextMesh> scoreLine;
    // The badges of the reward for connecting to Facebook, by whether it was given and whether Game Center is on.
    Ref<GameObject> rewardPendingSignedOut, rewardPendingSignedIn;
    Ref<GameObject> rewardGivenSignedIn, rewardGivenSignedOut;
    /// Shown with the score line.
    Ref<GameObject> scoreHolder;
    Vector3 homePosition;
    Ref<Transform> homeParent;
    bool useModeScore = true;
};
