#pragma once

#include "screens/friends/friend_list_base.h"

class PanelHome;
class TouchButton;

/// The friends list with a button for each way of signing in and out. Touching a friend's row compares the two
/// players' cards.
class FriendListScreen : public FriendListBase {
public:
    static inline Event<> OnFacebookLoginRequested;
    static inline Event<> OnGameCenterSignInRequested;
    /// It has closed behind the curtain.
    static inline Event<> OnClosedByBack;
    /// The notifications were allowed, and touches are back.
    static inline Event<> OnClosedAfterDelay;
    /// The id and the name.
    static inline Event<const std::string&, const std::string&> OnFriendTapped;
    /// It has closed behind the curtain after a friend was touched.
    static inline Event<> OnFriendCardsRequested;

    /// 0 signed out, 1 signing in, 2 signed in.
    enum class FacebookState { signedOut = 0, signingIn = 1, signedIn = 2 };

    void Describe(Schema& schema) override;

    void Open() override;
    void Close() override;
    /// The back request.
    void PlayClickSound() override;
    void OnApplicationPause(bool paused) override;

    void ResetView() override;
    bool RequestRefresh() override;
    void ShowMessage(const std::string& text) override;
    void UpdateSignInState();
    void SetFacebookState(FacebookState state);
    void ShowConnectivityState();
    void SetListButtonsInteractable(bool interactable);
    /// The panel that invites a player who is signed in to neither service, in the list's place.
    void ShowConnectPanel(bool show);

protected:
    void OnEnable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

    bool IsFriendTapWanted() const override { return OnFriendTapped.HasSubscribers(); }
    void RaiseFriendTapped(const std::string& id, const std::string& name) override { OnFriendTapped.Raise(id, name); }
    void RaiseFriendCardsRequested() override { OnFriendCardsRequested.Raise(); }
    void RaiseClosedByBack() override { OnClosedByBack.Raise(); }
    void RaiseClosedAfterDelay() override { OnClosedAfterDelay.Raise(); }
    void BuildRows(const FriendList& shown) override;

private:
    void Subscribe();
    void Unsubscribe();
    /// The spinner, with the connect panel out of its way.
    void ShowBusy();
    void OnFriendsRanked(const FriendList& ranked);
    void ResetForSignIn();
    void OnFacebookLoginStarted();
    void OnGameCenterSignInStarted();
    void OnFacebookLoginFailed(const std::string& message);
    void OnGameCenterSignInFailed(const std::string& message);
    void OnSignInChanged();
    void SignInGameCenter();
    void LoginFacebook();
    void Reopen();
    Routine ReopenNextFrame();
    Routine EndGameCenterSignIn();

    Ref<TouchControlBase> facebookRewardButton;
    Ref<TouchControlBase> facebookButton;
    Ref<GameObject> facebookExtraA;
    Ref<TouchControlBase> facebookSignedIn;
    Ref<GameObject> facebookExtraB;
    // What the scene offers beside the list; either may be left out.
    Ref<TouchButton> listButtonA;
    Ref<TouchButton> listButtonB;
    Ref<GameObject> gameCenterIndicator;
    /// Shown while the game service is signed out, and the other while it is signed in.
    Ref<TouchControlBase> gameCenterSignIn;
    Ref<GameObject> gameCenterSignedIn;
    Ref<GameObject> shownOnEnable;
    Ref<GameObject> hiddenOnEnable;
    /// A format with {0} for the stars.
    Ref<TextMesh> rewardText;
    int rewardAmount = 250;
    Ref<PanelHome> attachedPanel;
    Ref<GameObject> listFrame;
    Ref<GameObject> extraRow;
    bool extraRowEnabled = true;
    Coroutine reopening;
};
