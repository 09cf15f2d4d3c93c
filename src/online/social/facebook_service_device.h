#pragma once

#include "online/social/facebook_service.h"

/// The Facebook service that logs in through the plug-in and keeps scores on the game's server.
class FacebookServiceDevice : public FacebookService {
public:
    void Login() override;
    void Logout() override { SocialLoginPlugin::Get().Logout(); }
    bool HasPermission() const override { return IsSessionValid(); }
    void LoadScores(const std::string& board) override;

protected:
    void Awake() override;
    void OnSessionOpened() override;
    void SendScore(int score, const std::string& board) override;

private:
    void OnLoginError(const std::string& message);
    static void TellLoginFailed();
};
