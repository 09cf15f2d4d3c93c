#pragma once

#include "online/friends/friend_record.h"
#include "ui/screen_base.h"

class ColorHolder;
class ListRowView;
class ScrollList;
class TextMesh;

/// What both friends lists share: the rows of the ranking around the player, picking a friend by touch, the prompt
/// to allow notifications, and the doors to the service's own views. The subclasses differ in how the player signs in.
class FriendListBase : public ScreenBase {
public:
    void Describe(Schema& schema) override;

    void ShowLoading(bool show);
    void ShowMessagePanel(bool show);
    void SetNotificationBadge(bool on);
    /// The entries from `first` to `last` that a list of `count` keeps around the player at `local` (-1 when absent).
    static void GetWindow(int count, int local, int windowSize, int& first, int& last);

    const List<Ref<ListRowView>>& GetRows() const { return rows; }
    int GetLocalRowIndex() const { return localRowIndex; }

protected:
    void OnEnable() override;
    void Start() override;

    // What each list announces with its own events.
    virtual bool IsFriendTapWanted() const = 0;
    virtual void RaiseFriendTapped(const std::string& id, const std::string& name) = 0;
    virtual void RaiseFriendCardsRequested() = 0;
    virtual void RaiseClosedByBack() = 0;
    virtual void RaiseClosedAfterDelay() = 0;
    /// The first list raises its tap event before it puts the hint away, the second after.
    virtual bool HidesHintBeforeTap() const { return false; }
    /// The second list raises its delay event before touches come back.
    virtual bool AnnouncesDelayBeforeInput() const { return false; }
    virtual void BuildRows(const FriendList& shown) = 0;

    void OpenFromMap();
    void ArmAutomaticPrompt();
    void ShowPrompt();
    // The buttons that both lists have.
    void OpenLeaderboard();
    void OpenDashboard();
    void OpenAchievements();
    void HidePrompt();
    void PutHintAway();
    void ClearRows();
    /// Makes a row for each entry with an id not yet shown, and gives the place where the next row would go.
    Vector3 PlaceRows(const FriendList& shown);
    void PlaceHint();
    void CoverThen(void (FriendListBase::*afterCover)());
    void LeaveScene();
    void LeaveByBack();
    void AskForNotifications();

    /// The player, ranked first, as the signed-in service names them; null when signed in nowhere.
    static Shared<FriendRecord> MakeLonePlayer();
    Routine RankAndBuild();
    Routine ReportScoresAndShowLeaderboard();
    Routine ShowAchievementsDelayed();
    Routine ShowDashboardDelayed();
    /// Shares the invitation, unless a share of it is already on its way.
    void ShareInvitation();
    Routine ShareDelayed();
    Routine CloseAfterDelay();
    Routine WaitForInternet();
    Routine ShowMessageNextFrame(std::string text);
    virtual void ResetView() = 0;
    virtual bool RequestRefresh() = 0;
    virtual void ShowMessage(const std::string& text) = 0;

    Ref<ListRowView> rowPrefab;
    Ref<Transform> rowParent;
    Ref<ScrollList> list;
    Shared<ColorHolder> highlightColor;
    /// The first shows while the player has not been asked about notifications; the second is only ever hidden.
    std::array<Ref<GameObject>, 2> notificationBadges;
    /// Rows kept around the player in a long list.
    int windowSize = 10;
    Ref<TouchControlBase> notificationPrompt;
    /// The longest drag of the list, in units, that still picks a row.
    float tapThreshold = 10;
    std::string offlineTextKey;
    std::string noFriendsTextKey;
    Ref<GameObject> loadingObject;
    Ref<GameObject> messagePanel;
    Ref<TextMesh> messageText;
    /// Seconds.
    float closeDelay = 0.5f;
    /// Sits on the value of the row next to the player's.
    Ref<GameObject> hintBubble;
    Vector3 hintPosition;

    bool wasOnlineAtPause = true;
    Coroutine sharing;
    /// From the share until its answer, which tells the player where the invitation went.
    bool isAwaitingShare = false;
    int localRowIndex = -1;
    List<Ref<ListRowView>> rows;
    OrderedMap<std::string, Ref<ListRowView>> rowsById;
    FriendList entries;

private:
    void OnListTouchReleased(ScrollList& touched, int touchId, Camera& camera, Vector3 position);
    void OnCoveredForCards();
    void OnCovered();
    void OnUncoveredForPrompt();
    // The answer to the invitation that "Tell a friend" shares.
    void OnShareFinished(const std::string& activity);
    void OnShareFailed(const std::string& why);
    void StopAwaitingShare();

    void (FriendListBase::*coveredStep)() = nullptr;
};
