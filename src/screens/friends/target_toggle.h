#pragma once

#include "platform/scripting.h"

class ShowHideTransition;
class TextMesh;

/// The score panel of the ranking screens, with the rewards for connecting to each social service.
class TargetToggle : public Script {
public:
    void Describe(Schema& schema) override;

    void Refresh(int score);
    void RefreshRewardMarkers();
    void Hide() { root->SetActive(false); }
    bool IsEnabledFlag() const { return enabledFlag; }

    // Other screens borrow the badge.
    void StoreBadgeHome();
    void MoveBadgeTo(Transform& parent, Vector3 localPosition);
    void ReturnBadge() { MoveBadgeTo(GetTransform(), badgeHome); }

protected:
    void Awake() override { StoreBadgeHome(); }

private:
    Ref<GameObject> root;
    Ref<GameObject> badge;
    /// Shown while the player is connected to neither service.
    List<Ref<GameObject>> prompts;
    List<Ref<ShowHideTransition>> parts;
    Ref<GameObject> facebookRewardAvailable, facebookRewardReceived;
    Ref<GameObject> gameCenterRewardAvailable, gameCenterRewardReceived;
    Ref<TextMesh> scoreText;
    bool enabledFlag = true;
    Vector3 badgeHome;
};
