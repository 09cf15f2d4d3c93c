/*
 * Shows the player's own score, the sign-in buttons and the reward badges in a panel that can be
 * moved elsewhere and brought back. Refresh sets all of it from the services and the friend store,
 * while a granted reward updates the badges alone. ReturnHome relies on the place that
 * RememberHome took or that the scene set.
 */
#include "screens/friends/panel_home.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/text/text_mesh.h"
#include "ui/controls/touch_control_base.h"

VELTRANE_COMPONENT(PanelHome);

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PanelHome::Describe(Schema& schema) {
    schema.Field("content", content).Required();
    schema.Field("facebookButton", facebookButton);
    schema.Field("gameCenterButton", gameCenterButton);
    schema.Field("scoreLine", scoreLine).Required();
    schema.Field("rewardPendingSignedOut", rewardPendingSignedOut);
    schema.Field("rewardPendingSignedIn", rewardPendingSignedIn);
    schema.Field("rewardGivenSignedIn", rewardGivenSignedIn);
    schema.Field("rewardGivenSignedOut", rewardGivenSignedOut);
    schema.Field("scoreHolder", scoreHolder);
    schema.Field("homePosition", homePosition);
    schema.Field("homeParent", homeParent);
    schema.Field("useModeScore", useModeScore);
}

void PanelHome::OnEnable() {
    FacebookService::OnConnectRewardGranted.AddWhileEnabled(this, &PanelHome::RefreshRewardBadges);
}

void PanelHome::RememberHome() {
    // A local position means nothing without its parent, so the two are taken together, and before
    // the panel is moved elsewhere.
    homePosition = GetTransform().GetLocalPosition();
    homeParent = GetTransform().GetParent();
}

void PanelHome::ReturnHome() {
    GetTransform().SetParent(homeParent, Keep::LocalPose);
    GetTransform().SetLocalPosition(homePosition);
}

void PanelHome::ReturnAndHide() {
    ReturnHome();
    content->SetActive(false);
}

void PanelHome::Refresh() {
    const bool isOnFacebook = FacebookService::IsSessionValid();
    const bool isOnGameCenter = SocialHub::IsSignedIn();
    if (facebookButton) facebookButton->SetVisible(!isOnFacebook);
    if (gameCenterButton) gameCenterButton->SetVisible(!isOnGameCenter);
    content->SetActive(true);
    RefreshRewardBadges();
    const FriendScoreStore& store = FriendScoreStore::GetInstance();
    const bool hasRanking = store.GetFriendCount() > 0 || store.GetSavedCount() >= 1;
    // The score gives way only when the player is signed in and there is a ranking to show; on
    // Facebook with a friend count and a saved count of 0 it is still shown.
    if ((isOnFacebook || isOnGameCenter) && hasRanking) return SetActive(scoreHolder, false);
    const int score = useModeScore ? PrefsStore::GetScrambledInt(PrefKeys::BestScore(GameState::GetModeKey()), 0)
                                   : FriendScoreStore::ComputeLocalScore();
    scoreLine->SetText(TextUtil::FormatScore(score));
    SetActive(scoreHolder, true);
}

void PanelHome::RefreshRewardBadges() {
    const bool isGranted = FacebookService::IsConnectRewardGranted();
    const bool isOnGameCenter = SocialHub::IsSignedIn();
    // The four conditions exclude each other, so at most one badge shows. Signed in here means the
    // game service, not Facebook: with no reward granted and the game service on, it is
    // rewardPendingSignedIn.
    SetActive(rewardPendingSignedOut, !isGranted && !isOnGameCenter);
    SetActive(rewardPendingSignedIn, !isGranted && isOnGameCenter);
    SetActive(rewardGivenSignedIn, isGranted && isOnGameCenter);
    SetActive(rewardGivenSignedOut, isGranted && !isOnGameCenter);
}
