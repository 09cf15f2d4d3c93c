#pragma once

#include "screens/rankings/friend_ranking_screen.h"

/// The friends ranking of the running event, as the game's server reports the friends' event scores. What changed
/// since the event ranking was last seen is played as on the friends ranking. After an event level it opens itself.
class EventRankingScreen : public FriendRankingScreen {
public:
    void Refresh() override;
    void ShowMessage(const std::string& text) override;
    void ConnectGameCenter() override;
    void ConnectFacebook() override;

    /// Raised by the post of the player's event score; the reply's text is not read.
    void OnEventScoreResult(bool succeeded);
    void OnFriendQueryResult(bool succeeded, const std::string& text);
    void BuildEventRanking(const std::string& text);
    /// Positive when `second` has the higher score.
    static int CompareByScore(const FriendRecord& first, const FriendRecord& second);

    /// A sign-in or a request for the scores is running.
    bool IsConnecting() const { return connecting; }
    const FriendList& GetEventRanking() const { return eventRanking; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeScoreReports() override;
    void UnsubscribeScoreReports() override;
    /// Asks for the friends' event scores once the friends are known, since their total scores would rank the wrong
    /// thing here.
    void OnSignedIn() override;
    void RankAgain() override { QueryFriendsScores(); }

private:
    void OnFriendsKnown(const FriendList&);
    /// The friends' event scores, or the no-friends message when the game service names nobody.
    void QueryFriendsScores();
    void OnFriendQueryFailed();
    void OnStartScreenStarting();
    /// The regional board's answer leads nowhere; only the world board's does.
    void OnRegionalScoreResult() {}
    void HidePanels();
    void ShowConnectPrompt();

    /// What was shown last time, as the changes to the new ranking play on it.
    FriendList savedEventRanking;
    /// From the server's reply, best first.
    FriendList eventRanking;
    bool connecting = true;
};
