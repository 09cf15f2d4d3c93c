#include "online/social/facebook_service_device.h"

#include "foundation/localization/localization.h"
#include "online/device/native_utils.h"
#include "online/social/social_identity.h"

VELTRANE_COMPONENT(FacebookServiceDevice);

void FacebookServiceDevice::Awake() {
    FacebookService::Awake();
    if (IsRegistered()) SocialLoginPlugin::Get().Start();
}

void FacebookServiceDevice::Login() {
    SocialLoginPlugin::OnSessionOpened.AddUnique(this, &FacebookServiceDevice::OnSessionOpened);
    SocialLoginPlugin::OnLoginFailed.AddUnique(this, &FacebookServiceDevice::OnLoginError);
    bestPostedScore = -1;
    SocialLoginPlugin::Get().Login();
}

void FacebookServiceDevice::OnSessionOpened() {
    SocialLoginPlugin::OnSessionOpened.Remove(this, &FacebookServiceDevice::OnSessionOpened);
    RequestProfile();
}

void FacebookServiceDevice::OnLoginError(const std::string& message) {
    SocialLoginPlugin::OnLoginFailed.Remove(this, &FacebookServiceDevice::OnLoginError);
    // Without a login screen of the network's own, the player would otherwise never learn that the tap failed.
    if (!SocialLoginPlugin::Get().HasLoginScreen()) TellLoginFailed();
    ReportLoginFailure(message);
}

void FacebookServiceDevice::TellLoginFailed() {
    // Where there is no network at all, a later try would fail as this one did, so the player is told why instead.
    if (!SocialLoginPlugin::Get().IsPresent())
        return NativeUtils::ShowAlert(Localization::Get("friends.socialService"),
                                      Localization::Get("social.unavailable"), {Localization::Get("social.ok")});
    NativeUtils::ShowAlert(Localization::Get("social.errorTitle"), Localization::Get("social.loginFailed"),
                           {Localization::Get("social.ok")});
}

void FacebookServiceDevice::LoadScores(const std::string& board) {
    if (!IsSessionValid()) return;
    // A session left from an earlier run has no profile yet.
    if (GetUserId().empty()) {
        pendingBoard = board;
        return RequestProfile();
    }
    if (friends.empty()) return ReportScoresFailure();
    SocialIdentity::PostFriendQuery(board, GetIds(friends),
                                    [self = Ref<FacebookServiceDevice>(this)](bool succeeded, const std::string& text) {
                                        if (self) self->OnScoresResponse(succeeded, text);
                                    });
}

void FacebookServiceDevice::SendScore(int score, const std::string& board) {
    SocialIdentity::PostScore(score, board, GetUserId(),
                              [](bool succeeded, const std::string&) { OnScorePostResult(succeeded); });
}
