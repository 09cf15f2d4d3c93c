#pragma once

#include "online/server_json.h"
#include "screens/social/stage_card.h"
#include "ui/screen_base.h"

struct FriendRecord;
class Renderer;
class Texture;
class TextMesh;
class Texture2D;

/// The player and one friend head to head: their best score on each stage of the campaign, gathered from the game
/// service or the game's server, and then revealed one card at a time. It opens behind the curtain once the list
/// that the friend was picked from has closed, and hands back to that list when it is dismissed.
class SocialCardsScreen : public ScreenBase {
public:
    /// It has closed behind the curtain, and came from one of the friends lists.
    static inline Event<> OnDismissedToFriendList;
    /// The same when it came from the friends ranking.
    static inline Event<> OnDismissed;

    void Describe(Schema& schema) override;

    /// Gathers the scores for the cards while the list that was tapped closes.
    void Prepare(const std::string& id, const std::string& name);
    void Dismiss();
    /// The back request.
    void PlayClickSound() override;

    /// Shortens the name from its end, with the ellipsis, until the text lies within the screen.
    void FitName(TextMesh& text, const std::string& name) const;
    static bool FitsOnScreen(const TextMesh& text);

    const List<StageCard>& GetCards() const { return cards; }
    int GetLocalTotal() const { return localTotal; }
    int GetFriendTotal() const { return friendTotal; }
    int GetStepsTotal() const { return stepsTotal; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    enum class Side { local, remote };

    void OpenFromList() { OpenFor(true); }
    void OpenFromRanking() { OpenFor(false); }
    void OpenFor(bool fromFriendList);
    void RemoveOpenHandlers();
    void OnCoveredForDismissal();

    void Advance();
    /// Whether the game service can still answer. An error is shown when it cannot.
    bool CheckGameCenter();
    void RequestStageScore(const std::string& playerId) const;
    /// A lookup's answer reaches the screen only while it waits for that very lookup.
    void LookUpStageBests(const std::string& id, void (SocialCardsScreen::*answer)(bool, const ServerJson::TextTable&));

    // The player's scores.
    void OnLocalScoresReceived(bool succeeded, const ServerJson::TextTable& byId);
    void UseSavedLocalScores();
    void OnLocalScoreArrived(const Shared<FriendRecord>& record);
    void OnLocalScoreFailed();

    // The friend's.
    void GatherFriendScores();
    void OnFriendScoresReceived(bool succeeded, const ServerJson::TextTable& byId);
    void OnFriendScoreArrived(const Shared<FriendRecord>& record);
    void OnFriendScoreFailed();

    /// False when the text holds no JSON object.
    bool ParseScores(const std::string& text, Side side);
    void EnterScore(Side side, int score);
    void ShowResults();
    void OnCardRevealed();
    void ShowError();
    void RemoveScoreHandlers();
    void OnPictureLoaded(const std::string& id, const Shared<Texture2D>& picture);

    Shared<Texture> defaultPicture;
    Ref<Renderer> localPicture, friendPicture;
    Ref<TextMesh> localNameText, friendNameText;
    std::string ellipsis;
    Ref<TextMesh> localTotalText, friendTotalText;
    /// One for each stage of the campaign, in order.
    List<StageCard> cards;
    Ref<GameObject> loadingPanel, resultsPanel, errorPanel;
    /// Its local x scale is the share of the scores that have come.
    Ref<Transform> progressBar;

    std::string friendId;
    std::string friendName;
    bool backToFriendList = true;
    /// The card being filled or revealed.
    int stageIndex = 0;
    int localTotal = 0;
    int friendTotal = 0;
    int stepsTotal = 16;
    int stepsDone = 0;
    /// Counts the preparations and dismissals, so that a late answer can tell that it is stale.
    int round = 0;
};
