#pragma once

#include "foundation/singleton_behaviour.h"

struct ReminderRecord {
    /// The types below these offer an upgrade.
    static constexpr int rescueType = 8;
    static constexpr int deliveryType = 9;

    static std::optional<ReminderRecord> FromJson(std::string_view text);
    std::string ToJson() const;
    bool IsOpenAt(DateTime time) const { return start < time && time < end; }

    int type = 0;
    /// In UTC; a record saved in local time by an earlier version is read in the present zone.
    DateTime start;
    DateTime end;
    /// The level, for the rescue and the delivery.
    int variant = 0;
};

/// Schedules the reminder notifications, and turns the one that brought the player back into an offer.
/// Upgrade kinds go by PrefKeys::UpgradeName. It survives scene loads.
class ReminderScheduler : public SingletonBehaviour<ReminderScheduler> {
public:
    /// An upgrade's half price is over: its reminder's window closed or was used up, or the offer of all of them was
    /// turned off. A shop left open would otherwise go on showing the half while it asks the whole.
    static inline Event<> OnOfferEnded;

    /// Not the component's own switch: this one puts every upgrade below its cap on sale, and is saved.
    void SetEnabled(bool offersAll);
    void TurnOff() { SetEnabled(false); }

    /// Whether this kind of upgrade is on sale.
    bool IsUpgradeBelowCap(std::string_view kindName) const;
    /// Whether the switch still has something to offer. If not, it turns itself off.
    bool HasOpenUpgrades();
    bool HasActiveOffer();
    /// The upgrade was bought, which uses the offer up.
    void OnUpgradeNamed(std::string_view kindName);

    bool IsActiveReminderType8() const { return active && active->type == ReminderRecord::rescueType; }
    bool IsActiveReminderType9() const { return active && active->type == ReminderRecord::deliveryType; }
    int GetActiveReminderVariant() const { return active ? active->variant : -1; }
    bool IsActiveLevelReminder(int level) const { return IsActiveReminderType9() && active->variant == level; }

    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Update() override { CheckActiveReminder(); }

private:
    void ScheduleReminders() const;
    /// The offer that brought the player back lasts its whole window, also across a close and a new start.
    void KeepActiveReminder() const;
    static void CreateReminder(int type, int days, int slot);
    void ResetReminders();
    void CheckActiveReminder();
    void ForgetActiveReminder();
    bool IsActiveReminderFor(std::string_view kindName) const;

    std::optional<ReminderRecord> active;
    bool offersAllUpgrades = false;
};
