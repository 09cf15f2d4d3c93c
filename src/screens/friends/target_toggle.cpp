/*
 * Fills the score panel and lends out its badge. A refresh activates the root, plays the parts in,
 * sets the reward markers from the two services and writes the score it is given. The badge's
 * local position is stored on awake, so that ReturnBadge can pass it to MoveBadgeTo with this
 * object's own transform as the parent.
 */
#include "screens/friends/target_toggle.h"

#include "foundation/names.h"
#include "foundation/utilities/text_util.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/text/text_mesh.h"
#include "tween/transitions/show_hide_transition.h"

VELTRANE_COMPONENT(TargetToggle);

void TargetToggle::Describe(Schema& schema) {
    schema.Field("root", root).Required();
    schema.Field("badge", badge).Required();
    schema.Field("prompts", prompts);
    schema.Field("parts", parts);
    schema.Field("facebookRewardAvailable", facebookRewardAvailable).Required();
    schema.Field("facebookRewardReceived", facebookRewardReceived).Required();
    schema.Field("gameCenterRewardAvailable", gameCenterRewardAvailable).Required();
    schema.Field("gameCenterRewardReceived", gameCenterRewardReceived).Required();
    schema.Field("scoreText", scoreText).Required();
    schema.Field("enabledFlag", enabledFlag);
}

void TargetToggle::Refresh(int score) {
    root->SetActive(true);
    for (const Ref<ShowHideTransition>& part : parts) part->Show(true);
    RefreshRewardMarkers();
    // Either service is enough: a valid Facebook session hides the prompts even when the social
    // hub is not authenticated.
    const bool isConnected = FacebookService::IsSessionValid() || SocialHub::GetInstance().IsAuthenticated();
    for (const Ref<GameObject>& prompt : prompts) prompt->SetActive(!isConnected);
    scoreText->SetText(TextUtil::FormatScore(score));
}

// Each pair follows one flag and its negation, so one marker per service is active.
void TargetToggle::RefreshRewardMarkers() {
    facebookRewardReceived->SetActive(FacebookService::IsConnectRewardGranted());
    facebookRewardAvailable->SetActive(!FacebookService::IsConnectRewardGranted());
    gameCenterRewardReceived->SetActive(SocialHub::IsSignInRewardGranted());
    gameCenterRewardAvailable->SetActive(!SocialHub::IsSignInRewardGranted());
}

void TargetToggle::StoreBadgeHome() { badgeHome = badge->GetTransform().GetLocalPosition(); }

void TargetToggle::MoveBadgeTo(Transform& parent, Vector3 localPosition) {
    // The parent comes first because the position that follows is local to it.
    badge->GetTransform().SetParent(parent);
    badge->GetTransform().SetLocalPosition(localPosition);
}
