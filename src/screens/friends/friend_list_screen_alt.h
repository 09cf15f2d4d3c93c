#pragma once

#include "screens/friends/friend_list_base.h"

class SliderControl;
class TargetToggleAlt;

/// The friends list with an on/off switch for each social service. Without friends it shows the player alone, and
/// after the rows it offers an invitation by mail.
class FriendListScreenAlt : public FriendListBase {
public:
    /// Nothing in the game listens to these two.
    static inline Event<> OnFacebookLoginRequested;
    static inline Event<> OnGameCenterSignInRequested;
    /// It has closed behind the curtain.
    static inline Event<> OnClosedByBack;
    /// The notifications were allowed; touches come back right after.
    static inline Event<> OnClosedAfterDelay;
    /// A friend's row was tapped: the id and the name.
    static inline Event<const std::string&, const std::string&> OnFriendTapped;
    /// It has closed behind the curtain after such a tap.
    static inline Event<> OnFriendCardsRequested;

    FriendListScreenAlt();

    void Describe(Schema& schema) override;

    void Open() override;
    void Close() override;
    /// The back request.
    void PlayClickSound() override;
    void OnApplicationPause(bool paused) override;

    void ResetView() override;
    bool RequestRefresh() override;
    void ShowMessage(const std::string& text) override;
    /// The not-signed-in text online, the offline text offline.
    void ShowConnectivityMessage();

    void ConnectGameCenter();
    void ConnectFacebook();
    void DisconnectGameCenter();
    void DisconnectFacebook();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

    bool IsFriendTapWanted() const override { return OnFriendTapped.HasSubscribers(); }
    void RaiseFriendTapped(const std::string& id, const std::string& name) override { OnFriendTapped.Raise(id, name); }
    void RaiseFriendCardsRequested() override { OnFriendCardsRequested.Raise(); }
    void RaiseClosedByBack() override { OnClosedByBack.Raise(); }
    void RaiseClosedAfterDelay() override { OnClosedAfterDelay.Raise(); }
    bool HidesHintBeforeTap() const override { return true; }
    bool AnnouncesDelayBeforeInput() const override { return true; }
    void BuildRows(const FriendList& shown) override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnFriendsRanked(const FriendList& ranked);
    void ResetForSignIn();
    void OnRefreshWanted() { RequestRefresh(); }
    /// Opens again next frame, to show where the services now stand.
    void OnSignedOut();
    void OnLoginFailed(const std::string& message);
    void AppendInviteControl(Vector3 place);
    /// Puts both switches where the services stand.
    void ShowSignInState();

    // A tap flips a switch first; the end of every touch then acts on where its knob rests.
    void OnGameCenterSwitchTapped();
    void OnFacebookSwitchTapped();
    void OnGameCenterSwitchReleased();
    void OnFacebookSwitchReleased();
    static void FlipSwitch(SliderControl& control);
    /// Snaps a dragged knob to the end it last moved towards, and says whether that is the on end.
    static bool SettleSwitch(SliderControl& control);
    /// Sets a switch and the value it is compared with, so that it stands still there.
    static void SetRest(SliderControl& control, float value);

    Routine ReopenNextFrame();
    Routine ShowConnectivityMessageNextFrame();
    Routine MailDelayed();

    std::string notSignedInTextKey;
    Ref<GameObject> hiddenOnOpen;
    Ref<TargetToggleAlt> invitePanel;
    Ref<GameObject> shownOnOpen;
    /// Below the place of the next row, in units.
    float verticalGap = 35;
    /// The invitation sits this far left of the rows' middle, in units.
    float horizontalOffset = 35;
    Ref<SliderControl> facebookSwitch;
    Ref<SliderControl> gameCenterSwitch;
    Coroutine reopening;
};
