/*
 * Stands in for the platform's services, from game services and social login to ads, alerts and
 * notifications, so that tests run without them. A test installs a fake through InstallFake, keeps
 * the returned reference, sets the public fields that steer the answers, and later reads the
 * fields that recorded the calls. Simple queries and recordings are handled inline here, while
 * requests that answer through an event are defined in the source file.
 */
#pragma once

// Plug-ins for tests. Their public fields say how they answer and record what they were asked. As with real ones,
// the answers come with the next frame.

#include <map>
#include <set>

#include "platform/services/ad_network_plugin.h"
#include "platform/services/analytics_plugin.h"
#include "platform/services/cloud_store_plugin.h"
#include "platform/services/device_plugin.h"
#include "platform/services/game_services_plugin.h"
#include "platform/services/notification_plugin.h"
#include "platform/services/share_plugin.h"
#include "platform/services/social_login_plugin.h"

/// `auto& cloud = InstallFake<FakeCloudStore>();` An ad network also needs its name.
template <class Fake, class... Name>
Fake& InstallFake(const Name&... network) {
    // The plug-in slot receives the shared pointer, and the local one ends with this function. The
    // returned reference is good for as long as something still holds the fake, so it should not
    // be used after another is installed in its place.
    const auto fake = std::make_shared<Fake>();
    Fake::Install(network..., fake);
    return *fake;
}

// Holds a small world of players, scores and photos that a test fills in. Requests filter that
// world and leave it unchanged; what the game reports goes to separate fields.
class FakeGameServices : public GameServicesPlugin {
public:
    void Authenticate(bool allowLoginScreen) override;
    bool IsAuthenticated() const override { return isAuthenticated; }
    // Id and alias stay empty until sign-in, although `player` is filled from the start.
    std::string GetPlayerId() const override { return isAuthenticated ? player.id : ""; }
    std::string GetPlayerAlias() const override { return isAuthenticated ? player.name : ""; }
    void RetrieveFriends(bool withPhotos, bool largePhotos) override;
    void LoadPlayerData(const List<std::string>& playerIds, bool withPhotos, bool largePhotos) override;
    void LoadLocalPlayerPhoto() override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    void RetrieveScoresForPlayers(const List<std::string>& playerIds, const std::string& leaderboardId) override;
    void RetrieveLeaderboard(const std::string& leaderboardId) override;
    void ReportAchievement(const std::string& achievementId, float percent) override;
    void ResetAchievements() override { achievements.clear(); }
    void ShowView(View view, TimeScope, const std::string& id) override { shownViews.emplace_back(view, id); }

    /// While it is not empty, every request fails with it.
    std::string error;
    /// The same for the player data and for the score requests alone.
    std::string playersError;
    // Affects RetrieveScoresForPlayers; reporting a score and loading a whole leaderboard look at
    // `error` alone.
    std::string scoresError;
    // Set by a successful Authenticate. A failed one leaves it as it was, so a test can also set
    // it beforehand to start signed in.
    bool isAuthenticated = false;
    Player player{"me", "Me", true};
    List<Player> otherPlayers;
    // Scores of different leaderboards may be mixed here, as FindScores picks them out by their
    // leaderboard id.
    List<Score> scores;
    /// File paths by player id.
    std::map<std::string, std::string> photos;

    int signInCount = 0;
    // Pairs of leaderboard and score, in the order of the reports. They are not added to `scores`,
    // so a reported score does not show up in a leaderboard by itself.
    List<std::pair<std::string, std::int64_t>> reportedScores;
    // The last percentage reported for an id replaces the one before, even if it is lower.
    std::map<std::string, float> achievements;
    List<std::pair<View, std::string>> shownViews;

private:
    void AnswerPlayers(const std::function<bool(const Player&)>& isWanted, bool withPhotos);
    ScoreResult FindScores(const std::string& leaderboardId) const;
};

// Login and Logout change only the session flag; permissions, user and friends stay as the test
// set them. The requests for data do not check the session, so they answer without a login too.
class FakeSocialLogin : public SocialLoginPlugin {
public:
    bool IsSessionValid() const override { return hasSession; }
    List<std::string> GetGrantedPermissions() const override { return permissions; }
    void Login() override;
    bool HasLoginScreen() const override { return hasLoginScreen; }
    bool IsPresent() const override { return true; }
    void Logout() override { hasSession = false; }
    void RequestProfile() override;
    void RequestFriends() override;
    void Query(const std::string& path, const Parameters& parameters) override;

    /// A request fails while its error is not empty.
    std::string loginError;
    std::string profileError;
    std::string friendsError;
    std::string queryError;
    bool hasSession = false;
    bool hasLoginScreen = true;
    List<std::string> permissions{"friends"};
    // Set it to nullopt for a profile that loads without an error and yet brings no user.
    std::optional<User> user = User{"social-me", "Social Me"};
    List<User> friends;
    std::optional<Json> queryResult;

    // Includes the requests that were answered with an error.
    int profileRequestCount = 0;
    List<std::pair<std::string, Parameters>> queries;
};

// Local and remote values share one map, so a change is visible to both sides at once and there is
// nothing for Synchronize to move.
class FakeCloudStore : public CloudStorePlugin {
public:
    bool Synchronize() override;
    List<std::string> GetAllKeys() const override;
    // A missing key and a stored empty text look the same to the caller. GetAllKeys tells them
    // apart.
    std::string GetString(const std::string& key) const override { return values.contains(key) ? values.at(key) : ""; }
    // Raises no event, unlike ChangeRemotely, which writes the same map and then announces the
    // key.
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }

    /// Another device writes.
    void ChangeRemotely(const std::string& key, const std::string& value);

    std::map<std::string, std::string> values;
    int synchronizeCount = 0;
};

// Follows an ad from Load through `ready` and `showing` to Close. One ad can be up at a time,
// whatever its format.
class FakeAdNetwork : public AdNetworkPlugin {
public:
    void Start(const Options& options) override { starts.push_back(options); }
    void Load(AdFormat format, const std::string& placement) override;
    bool IsReady(AdFormat format, const std::string& placement) const override;
    /// The ad stays up until Close.
    void Show(AdFormat format, const std::string& placement) override;

    /// Ends the ad that is showing, paying the reward first when there is one.
    void Close(AdOutcome outcome, std::optional<float> reward = std::nullopt);

    using Ad = std::pair<AdFormat, std::string>;

    /// While it is not empty, loads fail with it.
    std::string loadError;
    // Ordered by format and then by placement, which the search in IsReady and Show relies on.
    std::set<Ad> ready;
    std::optional<Ad> showing;
    List<Options> starts;
    // Every Load call, failed ones included.
    List<Ad> loads;
};

class FakeAnalytics : public AnalyticsPlugin {
public:
    // Used for started and ended events alike. An entry in `endedEvents` has isTimed set, since
    // ending applies to timed events.
    struct Logged {
        std::string name;
        Parameters parameters;
        bool isTimed = false;
    };

    void StartSession(const std::string& key, bool) override { applicationKey = key; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name, const Parameters& parameters, bool isTimed) override {
        events.push_back({name, parameters, isTimed});
    }
    void EndTimedEvent(const std::string& name, const Parameters& parameters) override {
        endedEvents.push_back({name, parameters, true});
    }
    // Only reports the flag; TrackEvent records its text even when this says there is no tracker.
    bool HasTracker() const override { return hasTracker; }
    void TrackEvent(const std::string& category, const std::string& action, const std::string& label) override {
        tracked.push_back(category + '/' + action + '/' + label);
    }

    bool hasTracker = true;
    // Empty until a session starts, which keeps "not started" distinct from a session with an
    // empty key.
    std::optional<std::string> applicationKey;
    std::string userId;
    List<Logged> events;
    List<Logged> endedEvents;
    /// "category/action/label"
    List<std::string> tracked;
};

/// Its alerts are only recorded. Without this fake they are drawn, and AlertView::FindButton says where to tap.
class FakeDevice : public DevicePlugin {
public:
    struct ShownAlert {
        std::string title;
        std::string message;
        List<std::string> buttons;
    };

    void ShowAlert(const std::string& title, const std::string& message, const List<std::string>& buttons) override {
        alerts.push_back({title, message, buttons});
    }
    void ShowActivityIndicator(const std::string& label) override { activity = label; }
    void HideActivityIndicator() override { activity.reset(); }
    void AskForReview(const ReviewPrompt& prompt) override { reviewPrompts.push_back(prompt); }
    bool OpenUrl(const std::string& url, Refusal /*onRefused*/ = {}) override {
        // A refused address is not recorded, and the refusal shows in the return value alone, as
        // the callback is not used.
        if (refusedUrls.Contains(url)) return false;
        openedUrls.push_back(url);
        return true;
    }
    bool CanSendMail() const override { return canSendMail; }
    bool ShowMailComposer(const Mail& mail, Refusal /*onRefused*/ = {}) override {
        // The mail is kept even when the device cannot send, so a test can see that the attempt
        // was made.
        mails.push_back(mail);
        return canSendMail;
    }
    void SaveImageToAlbum(const std::filesystem::path& image) override { savedImages.push_back(image); }
    void Vibrate() override { ++vibrationCount; }

    /// Answers the latest alert.
    void PressAlertButton(int index);

    bool canSendMail = true;
    List<ShownAlert> alerts;
    // The label of the indicator while it is showing, and nullopt once it is hidden. An empty
    // label still counts as showing.
    std::optional<std::string> activity;
    List<ReviewPrompt> reviewPrompts;
    List<std::string> openedUrls;
    /// Such as the links of apps that the device does not have.
    List<std::string> refusedUrls;
    List<Mail> mails;
    List<std::filesystem::path> savedImages;
    int vibrationCount = 0;
};

class FakeShare : public SharePlugin {
public:
    void SetPopoverAnchor(Vector2 point) override { anchor = point; }
    void Share(const List<std::string>& items) override;

    /// What the player chooses; nothing cancels.
    std::optional<std::string> activity = "mail";
    Vector2 anchor;
    List<List<std::string>> shares;
};

class FakeNotifications : public NotificationPlugin {
public:
    void ScheduleLocalNotification(const LocalNotification& notification) override {
        scheduled.push_back(notification);
    }
    // Leaves `scheduled` with what is still pending and not a history: two notifications, a cancel
    // and one more leave one entry.
    void CancelAllLocalNotifications() override { scheduled.clear(); }
    void RegisterForNotifications() override { isRegistered = true; }
    bool AreRemoteNotificationsEnabled() const override { return isRegistered; }
    // Registration alone yields no token; a test must also fill in `token`. Before registration a
    // filled token stays hidden.
    std::optional<std::string> GetDeviceToken() const override { return isRegistered ? token : std::nullopt; }
    bool CanNotify() const override { return canNotify; }

    std::optional<std::string> token;
    bool isRegistered = false;
    /// Off for a device that shows none.
    bool canNotify = true;
    List<LocalNotification> scheduled;
};
