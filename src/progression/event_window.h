#pragma once

#include "foundation/singleton_behaviour.h"

/// Tells whether the time-limited event is running, and which. It goes by the server's clock, so a device whose date
/// is wrong, or is set while the game runs, does not shift the window. It survives scene loads.
class EventWindow : public SingletonBehaviour<EventWindow> {
public:
    static constexpr int levelCount = 4;

    static inline Event<> OnChanged;
    static inline Event<> OnDataLoaded;

    void Describe(Schema& schema) override;

    bool CanShow() const;
    /// Events are closed to outdated versions of the game.
    bool IsBlocked() const;
    bool IsLoading() const { return loading; }
    void SetLoading(bool value) { loading = value; }
    void SetAvailable(bool value) { available = value; }
    /// As of the last GetTimeLeft.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Asks the server for the window's dates.
    void Refresh();
    /// Takes a JSON object with the dates start, end, serverTime, waitStart and nextStart, and perhaps a level.
    void HandleReply(bool success, const std::string& text);

    /// Seconds to the end of the running event, or else to the start of the next, never below 0. Brings IsActive up to
    /// date, and refreshes the dates once the next start has passed.
    double GetTimeLeft();
    /// Seconds that the running event, or the wait for it, lasts in all.
    double GetPhaseLength() const;
    /// 1 to levelCount.
    int GetLevel() const;
    /// Names the running event, or between events the one before.
    std::string GetEventId();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnApplicationPause(bool paused) override;

private:
    struct Dates {
        DateTime start;
        DateTime end;
        DateTime serverTime;
        DateTime waitStart;
        DateTime nextStart;
    };

    static constexpr int noOverride = -1;

    static std::optional<Dates> ParseDates(const Json& reply);
    DateTime GetServerNow() const;

    int overrideLevel = noOverride;

    bool available = false;
    bool loading = false;
    bool active = false;
    std::string levelText;
    Dates dates;
    /// The steady clock's seconds at the reply, which no setting of the device's date moves.
    double realtimeAtSync = 0;
};
