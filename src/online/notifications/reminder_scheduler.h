#pragma once

#include "foundation/singleton_behaviour.h"

struct ReminderRecord {
    /// 0 to 7 offer an upgrade; 8 and 9 promise something in a level.
    int type = 0;
    /// The level, for types 8 and 9.
    int variant = 0;
};

/// Schedules the reminder notifications, and turns the one that brought the player back into an offer.
class ReminderScheduler : public SingletonBehaviour<ReminderScheduler> {
public:
    bool IsActiveReminderType8() const { return active && active->type == 8; }
    bool IsActiveReminderType9() const { return active && active->type == 9; }
    int GetActiveReminderVariant() const { return active ? active->variant : -1; }
    bool IsActiveLevelReminder(int level) const { return IsActiveReminderType9() && active->variant == level; }

private:
    std::optional<ReminderRecord> active;
};
