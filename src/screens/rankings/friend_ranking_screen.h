#pragma once

#include "online/friends/friend_record.h"
#include "platform/math/animation_curve.h"
#include "ui/screen_base.h"

class ColorHolder;
class ListRowView;
class ScrollList;
class SliderControl;
class TargetToggle;
class TextMesh;
class Texture;

/// Where the player stands among the friends of both social services. What changed since the ranking was last seen
/// is played one overtaking at a time: the climber rises past the friends it overtook, who drop by one place each.
///
/// The screen is never disabled: its per-frame step runs only while such a change is being played.
class FriendRankingScreen : public ScreenBase {
public:
    /// The curtain has uncovered it.
    static inline Event<> OnRevealed;
    /// It has closed behind the curtain, after the ad if one was shown.
    static inline Event<> OnClosed;
    /// A friend's row was touched: the id and the name.
    static inline Event<const std::string&, const std::string&> OnFriendPicked;
    /// Raised once it has closed behind the curtain for the cards screen, which opens on it.
    static inline Event<> OnOpened;

    /// The steps of playing one change.
    enum class Step {
        Idle = 0,
        Slide = 1,
        Settle = 2,
        Next = 3,
        Score = 4,
        BeforeSlide = 5,
        /// Rows are awaited: the first change found is played at once.
        AwaitingRows = 6,
    };

    void Describe(Schema& schema) override;

    void Open() override;
    void Close() override;
    /// The back request.
    void PlayClickSound() override;
    void OnApplicationPause(bool paused) override;

    virtual void Refresh();
    /// `text` is shown as it stands.
    virtual void ShowMessage(const std::string& text);
    virtual void ConnectGameCenter();
    virtual void ConnectFacebook();
    void DisconnectGameCenter();
    void DisconnectFacebook();
    void CloseWithCurtain();

    void ShowLoading(bool show);
    void ShowMessagePanel(bool show);
    /// Puts a text on the message panel, shrunk to its box: some languages say it at length.
    void SetMessage(const std::string& text);
    void HideRows();
    /// Builds the ranking from what the store has; it subscribes only once to the next announcement.
    void RebuildRanking();

    /// Puts the player's score into the board or, without friends, into the saved ranking. False when it has neither.
    static bool UpdateLocalScore();
    /// The ten places around `index`, six above and three below, shifted to lie within `count`.
    static void GetWindow(int index, int count, int& first, int& last);

    Step GetStep() const { return step; }
    const List<Ref<ListRowView>>& GetRows() const { return rows; }
    bool IsChangePending() const { return changeTarget != -1 && changeSource != -1; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

    virtual void SubscribeScoreReports();
    virtual void UnsubscribeScoreReports();
    /// A sign-in that this screen asked for has succeeded: the rows are awaited.
    virtual void OnSignedIn();
    /// A sign-in that this screen asked for has failed: the switches tell again where the services stand, and the rows
    /// that connecting hid come back.
    virtual void OnSignInFailed();
    /// Another screen, or this one's switch, signed out of a service: its rows go, and the switches follow.
    void OnSignedOut();
    void SettleSwitches();
    void SubscribeRanked();
    void UnsubscribeRanked();
    /// Shows the loading panel until the store announces a ranking.
    void AskForRanking();
    /// Pauses or resumes the playing of changes.
    void SetStepping(bool stepping) { isStepping = stepping; }
    void ResetAnimation();
    /// Sets a switch and the value it is compared with, so that it stands still there.
    static void SetRest(const Ref<SliderControl>& control, float value);

    // The merge and the rows.
    void MergeRanking(FriendList& older, FriendList newer);
    void RequestWindowScores();
    void BuildRows(const FriendList& ranking);
    ListRowView& AddRow();
    void FillRow(int index, ListRowView& row, const FriendRecord& entry);
    void CountOvertakers(int localIndex);
    bool DetectRankChange();
    void HighlightRow(int index);
    void BumpRanks(int from, int to);
    void MoveRow(int from, int to);
    void FinishStep();
    void TrimRows(bool showRewardButtons);
    void DestroyHint();

    // The playing of a change, one state a frame.
    void StepWait(float& timer, float wait, Step next);
    void PrepareSlide();
    void Slide();

    Routine SettleNextFrame();
    Routine RestartRowAnimations();
    Routine RestoreTimeAfterAd();

    Shared<Texture> defaultPicture;
    /// From the progress of a slide, 0 to 1, to the share of the distance.
    AnimationCurve slideCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// The panel of the player's own score, which no panel or empty list may cover.
    Ref<TargetToggle> hintTarget;
    /// Points at a row whose reward is waiting.
    Ref<GameObject> hintPrefab;
    Ref<ListRowView> rowPrefab;
    Ref<Transform> rowParent;
    Ref<ScrollList> list;
    Shared<ColorHolder> highlightColor;
    Color normalColor = Color::white;
    // Seconds.
    float scoreStepWait = 0.5f;
    float slideStepWait = 0.5f;
    float slideDuration = 0.5f;
    float settleWait = 0.5f;
    std::string offlineTextKey;
    std::string noFriendsTextKey;
    std::string eventNoEntriesTextKey;
    /// Also the message for a player who has no friends yet.
    std::string eventFailureTextKey;
    /// For a player on neither service, whose ranking would otherwise be a blank page under the switches.
    std::string connectTextKey = "friends.connectPrompt";
    Ref<GameObject> loadingPanel;
    Ref<GameObject> messagePanel;
    Ref<TextMesh> messageText;
    /// 1 connected, 0 not.
    Ref<SliderControl> facebookSwitch;
    Ref<SliderControl> gameCenterSwitch;
    std::string adPlacement;

    Step step = Step::Idle;
    bool isStepping = false;
    bool wasOnlineAtPause = true;
    /// The waits and slides of this change end at once, since none of it would be seen.
    bool fastForward = false;
    /// Where the climber goes and where it was.
    int changeTarget = -1;
    int changeSource = -1;
    int localRowIndex = -1;
    /// The friends who passed the player since the ranking was last seen, up to six.
    int overtakerCount = 0;
    float scoreTimer = 0, slideStepTimer = 0, slideTimer = 0, settleTimer = 0;
    float stepDistance = 0, travel = 0, scroll = 0;
    float othersMoved = 0, moverMoved = 0, listMoved = 0;
    /// Rewards are shown only while the player is in the first phase of the game.
    bool isFirstPhase = true;
    bool isHintEnabled = true;
    int hintRow = -1;
    Ref<GameObject> hintInstance;
    List<Ref<ListRowView>> rows;
    OrderedMap<std::string, Ref<ListRowView>> rowsById;
    /// The store's own saved ranking: what the player saw last, edited as the changes play.
    FriendList* oldRanking = nullptr;
    FriendList newRanking;
    FriendMap oldById, newById;
    List<Ref<TouchControlBase>> savedControls;

private:
    void OnGameCenterSwitchTapped() { FlipSwitch(gameCenterSwitch); }
    void OnFacebookSwitchTapped() { FlipSwitch(facebookSwitch); }
    void OnGameCenterSwitchReleased();
    void OnFacebookSwitchReleased();
    static void FlipSwitch(const Ref<SliderControl>& control);
    /// Brings a dragged knob to the end towards which it last moved, and says whether that is the on end.
    static bool SettleSwitch(const Ref<SliderControl>& control);

    void OnGameCenterReady();
    void OnFacebookReady();
    void OnGameCenterFailed(const std::string& message);
    void OnFacebookFailed(const std::string& message);
    void OnGameCenterReported(const std::string& leaderboardId);
    void OnGameCenterReportFailed();
    void OnFacebookScorePosted();
    void OnFacebookScorePostFailed();
    void OnFriendPicture(const std::string& id, const Shared<Texture2D>& picture);
    void OnListTouched(ScrollList& touched, int touchId, Camera& camera, Vector3 position);
    void OnLevelStarted();
    void OnCurtainUncovered();
    void OnCoveredForCards();
    void OnCardsDismissed();
    void OnCoveredForClose();
    void OnAdDone();
    void FinishClose();
    void ClaimRowReward(int index);
    void RemoveSignInHandlers();
};
