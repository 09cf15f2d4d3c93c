/*
 * Fetches the event's dates from the server and works out from them whether the event runs, how
 * long is left and which level it has. Refresh sends the request on start, on resume and when the
 * network proves reachable; HandleReply stores the dates together with the steady clock's reading,
 * from which GetServerNow carries the server's time forward. Listeners of OnChanged are told
 * whenever something that decides the display may have changed.
 */
#include "progression/event_window.h"

#include "foundation/application_manager.h"
#include "foundation/play_mode.h"
#include "foundation/pref_keys.h"
#include "foundation/web/version_checker.h"
#include "foundation/web/web_request.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/social_hub.h"
#include "platform/core/clock.h"
#include "platform/core/excerpt.h"

VELTRANE_COMPONENT(EventWindow);

void EventWindow::Describe(Schema& schema) { schema.Field("overrideLevel", overrideLevel); }

void EventWindow::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());

    const auto announce = [] { OnChanged.Raise(); };
    SocialHub::OnSignedIn.Add(this, announce);
    FriendScoreStore::OnFriendsRanked.Add(this, announce);
    ApplicationManager::OnReachabilityChecked.Add(this, [this](bool reachable) {
        if (reachable) Refresh();
    });
}

void EventWindow::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

bool EventWindow::CanShow() const { return available && !IsBlocked() && ApplicationManager::IsInternetReachable(); }

bool EventWindow::IsBlocked() const {
    // Without a VersionChecker nothing is blocked, and the test for one comes before its instance
    // is used.
    return VersionChecker::Exists() && VersionChecker::GetInstance().IsNewerAvailable();
}

void EventWindow::SetActive(bool value) {
    // GetTimeLeft comes here at every reading, so the event is raised for a real change alone.
    if (std::exchange(active, value) != value) OnChanged.Raise();
}

void EventWindow::Refresh() {
    if (ApplicationManager::IsInternetReachable() && !IsBlocked()) {
        // CanShow stays false while the request is under way, and the loading flag keeps
        // GetTimeLeft from sending a second one.
        available = false;
        loading = true;
        WebRequest::Send(ServerPaths::eventWindow, "{}", this, &EventWindow::HandleReply);
    }
    OnChanged.Raise();
}

void EventWindow::HandleReply(bool success, const std::string& text) {
    loading = false;
    if (IsBlocked()) {
        available = false;
        OnChanged.Raise();
        return;
    }
    if (!success) return;

    const Json reply = Json::Parse(text).value_or(Json());
    const std::optional<Dates> parsed = ParseDates(reply);
    if (!parsed) return Debug::LogWarning("Ignored a malformed event window: {}", Text::Excerpt(text));

    dates = *parsed;
    realtimeAtSync = Clock::Get().GetSecondsSinceStartup();
    if (const Json* level = reply.Find(ServerMembers::level)) levelText = level->ToText();
    // After a Refresh, available is still false at this call, so GetTimeLeft does not ask again
    // even if the new dates have already passed.
    available = GetTimeLeft() > 0;
    OnDataLoaded.Raise();
    OnChanged.Raise();
}

std::optional<EventWindow::Dates> EventWindow::ParseDates(const Json& reply) {
    const auto read = [&](std::string_view name, DateTime& date) {
        const Json* member = reply.Find(name);
        const std::optional<DateTime> value = member ? DateTime::Parse(member->ToText()) : std::nullopt;
        if (value) date = *value;
        return value.has_value();
    };
    // The dates gather in a local, so one that is missing or unreadable rejects the whole reply
    // and leaves the dates in use untouched.
    Dates parsed;
    const bool isWhole = read(ServerMembers::start, parsed.start) && read(ServerMembers::end, parsed.end) &&
                         read(ServerMembers::serverTime, parsed.serverTime) &&
                         read(ServerMembers::waitStart, parsed.waitStart) &&
                         read(ServerMembers::nextStart, parsed.nextStart);
    return isWhole ? std::optional(parsed) : std::nullopt;
}

DateTime EventWindow::GetServerNow() const {
    // A server time of 12:00:00 stored at 100 seconds reads as 12:01:00 at 160 seconds.
    return dates.serverTime.AddSeconds(Clock::Get().GetSecondsSinceStartup() - realtimeAtSync);
}

double EventWindow::GetTimeLeft() {
    const DateTime now = GetServerNow();
    SetActive(dates.start <= now && now <= dates.end);
    // For a window from 10:00 to 12:00 with the next start at 15:00, 9:00 and 11:00 both give 3600
    // seconds, and 13:00 gives 7200.
    if (now <= dates.end) return (now < dates.start ? dates.start : dates.end).SecondsSince(now);
    const double toNextStart = dates.nextStart.SecondsSince(now);
    // A game left open past the next start holds the dates of a window gone by, and asks once for the present one.
    if (toNextStart < 0 && available && !loading && !IsBlocked() && ApplicationManager::IsInternetReachable()) {
        Refresh();
    }
    return std::max(0.0, toNextStart);
}

double EventWindow::GetPhaseLength() const {
    const DateTime now = GetServerNow();
    const bool isInside = dates.start < now && now < dates.end;
    return isInside ? dates.end.SecondsSince(dates.start) : dates.start.SecondsSince(dates.waitStart);
}

int EventWindow::GetLevel() const {
    if (overrideLevel != noOverride) return overrideLevel;
    // Text that is no number counts as 0 and becomes 1, and a 7 becomes 4. An override skips this
    // clamp.
    return Mathf::Clamp(Text::ParseInt(levelText).value_or(0), 1, levelCount);
}

std::string EventWindow::GetEventId() {
    // Called for its effect on active, which the next line reads.
    GetTimeLeft();
    const int level = active ? GetLevel() : GetLevel() - 1;
    // Between events, level 3 names event 2, while level 1 steps back to 0 and wraps round to 4.
    return PrefKeys::ModeKey(PlayMode::Event, level > 0 ? level : levelCount);
}
