#pragma once

#include "online/friends/friend_record.h"
#include "ui/screen_base.h"

class LocalizedText;
class NavSwitchPanel;
class PageSwiper;
class PanelHome;
class TextMesh;

/// How the player's friends and everybody else did in the running event, on three pages that the server's standing
/// fills: the world, the player's region and neighbours, and the friends. Players are shown by the names that the game
/// service gives them.
class EventLeaderboardScreen : public ScreenBase {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosed;

    /// The server's lists, by the number that the standing gives each.
    enum class Category { friends = 1, region = 2, nearby = 3, world = 4 };

    /// A title in two texts, such as a word and its shadow, between two ornaments that keep clear of the wider.
    struct TitlePair {
        void Describe(Schema& schema);
        bool Holds(const LocalizedText& text) const;

        std::array<Ref<LocalizedText>, 2> titles;
        /// Left, then right.
        std::array<Ref<Transform>, 2> ornaments;
    };

    void Describe(Schema& schema) override;

    void Open() override;
    /// The back request, which first puts the notifications prompt away.
    void PlayClickSound() override;

    void RequestLeaderboard();
    void OnLeaderboardReply(bool succeeded, const std::string& text);
    void ConnectFacebook();
    void SignInGameCenter();
    void CloseWithCurtain();

    /// Switching one on switches the other off, and sends the connect panel home.
    void ShowLoading(bool show);
    void ShowMessagePanel(bool show);
    /// Shown only online with both services signed in; offline the offline text stands instead.
    void ShowMessage(const std::string& text);

    /// Best first, with the ranks that the standing gives.
    const FriendList& GetRanking(Category category) const { return Get(category).ranking; }
    void PlaceOrnaments(const LocalizedText& applied);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    struct Ranking {
        FriendList ranking;
        FriendMap byId;
    };
    static constexpr int categoryCount = 4;

    Ranking& Get(Category category) { return rankings[static_cast<int>(category) - 1]; }
    const Ranking& Get(Category category) const { return rankings[static_cast<int>(category) - 1]; }

    void OpenFromMap();
    void ReadFriends(const Json* entries, FriendMap& allPlayers);
    void ReadPairs(Category category, const Json* entries, FriendMap& allPlayers);
    void OnNamesLoaded(const FriendMap& players);
    void OnNamesFailed();
    Routine FillPagesNextFrame();

    void OpenPrompt();
    void AcceptNotifications();
    void HidePromptBadge();
    void ShowPlatformLeaderboard();
    Routine ShowLeaderboardLater();
    void OnPageArrow(bool forward);
    void OnFacebookAnswered() { StartCoroutine(RequestNextFrame()); }
    Routine RequestNextFrame();
    void RemoveFacebookHandlers();
    void OnGameCenterAnswered();
    void RemoveGameCenterHandlers();
    void ShowConnectPanel();
    void OnCoveredForClose();

    Ref<PageSwiper> pages;
    Ref<ShowHideTransition> notificationPrompt;
    Ref<GameObject> promptBadge;
    Ref<PanelHome> connectPanel;
    /// Steps through the pages for a game controller.
    Ref<NavSwitchPanel> pageControl;
    List<TitlePair> titlePairs;
    // From a title's local position to its ornaments', beyond the half width of the wider title.
    Vector3 leftOffset, rightOffset;
    std::string offlineTextKey = "social.offline";
    /// For no friends, a failed request and an empty standing.
    std::string noDataTextKey = "friends.noFriends";
    /// Only ids with this in them are the game service's, and so have names there.
    std::string gameCenterIdMarker;
    Ref<GameObject> loadingPanel, messagePanel;
    Ref<TextMesh> messageText;

    std::array<Ranking, categoryCount> rankings;
};
