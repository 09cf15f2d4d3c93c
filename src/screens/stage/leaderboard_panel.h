#pragma once

#include "online/friends/friend_record.h"

class ColorHolder;
class Renderer;
class ShowHideTransition;
class StageSelectPanel;
class TextMesh;

struct LeaderboardRow {
    void Describe(Schema& schema);
    void Set(int rank, const std::string& name, int score);
    void SetVisible(bool visible);

    Ref<TextMesh> rankText, nameText, scoreText;
};

/// The event tab of the stage details: the time left and the player's place among friends, or why there is none.
class LeaderboardPanel : public Script {
public:
    void Describe(Schema& schema) override;

    void ShowForNode(StageSelectPanel& tile);
    void HidePanel();
    void SetShownImmediate(bool shown);
    /// The tile belongs to the map, which outlives this panel.
    void RefreshForNode(StageSelectPanel* tile);
    void RefreshIfPending();
    /// Shows why there is no event at all.
    void RefreshStateView();

    // Switching one view on switches the others off.
    void ShowList(bool active) { ShowView(listView, active); }
    void ShowSignedOut(bool active) { ShowView(signedOutView, active); }
    void ShowUnavailable(bool active) { ShowView(unavailableView, active); }
    void ShowLoading(bool active) { ShowView(loadingView, active); }
    void ShowOffline(bool active) { ShowView(offlineView, active); }
    void ShowUpdateRequired(bool active) { ShowView(updateRequiredView, active); }
    void ShowNeedFriends(bool active);

    Ref<ShowHideTransition> panelView;

private:
    void ShowView(Ref<GameObject> view, bool active);
    /// False when nothing keeps the player from the event.
    bool ShowObstacle();
    void ShowEvent();
    void UpdateCountdown();
    void UpdateFriendProgress(int count);

    void RequestScores();
    void OnScoresReceived(bool ok, const std::string& text);
    void ShowRowsAroundPlayer();
    void FillRow(int slot, int index);

    Ref<GameObject> listView, signedOutView, unavailableView, loadingView, offlineView, needFriendsView;
    Ref<GameObject> updateRequiredView;
    Ref<GameObject> rowsRoot;
    Ref<TextMesh> titleText, countdownText, friendCountText, friendHintText;
    Ref<Renderer> timeline;
    /// Grows along local y.
    Ref<Transform> friendBar;
    // The second side is a running event, and the first the wait for one.
    std::string titleKeySecondSide, titleKeyFirstSide;
    Shared<ColorHolder> colourSecondSide, colourFirstSide;
    std::string friendHintKey = "leaderboard.friendHint";
    List<LeaderboardRow> rows;

    bool secondSide = false;
    StageSelectPanel* currentTile = nullptr;
    FriendList entries;
};
