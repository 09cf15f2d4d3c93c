#pragma once

#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "platform/services/plugin.h"

struct LocalNotification {
    /// Local time.
    DateTime fireDate;
    std::string alertBody;
};

/// Notifications that reach the player while the game is closed. The default shows none and never gets a token.
class NotificationPlugin : public Plugin<NotificationPlugin> {
public:
    virtual void ScheduleLocalNotification(const LocalNotification& /*notification*/) {}
    /// Removes those that have been shown.
    virtual void ClearLocalNotifications() {}
    /// Removes those that are still to come.
    virtual void CancelAllLocalNotifications() {}

    /// Asks for alerts, badges and sounds, remote ones included.
    virtual void RegisterForNotifications() {}
    virtual bool AreRemoteNotificationsEnabled() const { return false; }
    /// The token's bytes, some time after registering.
    virtual std::optional<std::string> GetDeviceToken() const { return std::nullopt; }
    /// Whether anything scheduled or pushed ever reaches the player.
    virtual bool CanNotify() const { return false; }
};
