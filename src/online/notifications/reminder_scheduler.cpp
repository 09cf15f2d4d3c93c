/*
 * Plans a set of reminders whenever the game is paused, and on return looks for one whose window
 * is open. Each planned reminder is both a local notification and a record saved in its own slot.
 * ResetReminders empties the slots, makes an open record the active one and cancels the
 * notifications, so the next pause plans afresh. The active reminder then lives in memory until
 * its window closes or it is used up, and KeepActiveReminder saves it across pauses. Apart from
 * it, a saved switch can put all upgrades below their caps on offer.
 */
#include "online/notifications/reminder_scheduler.h"

#include "effects/collectibles/radius_zone.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/server_json.h"
#include "progression/player_progress.h"
#include "world/collectibles/beam_catchable.h"

VELTRANE_COMPONENT(ReminderScheduler);

namespace {

using enum UpgradeKind;

// The index is the type that is saved in records and names the notification text, so a new order
// would change what saved reminders mean. Type 5 is U6 and type 6 is U5. The eight entries fill
// the types below rescueType.
constexpr std::array kindsByType = {U0, U1, U2, U3, U4, U6, U5, U7};
// Holds types, not kinds. The order does not alter the odds, as the list built from it ends with a
// delivery in any case.
constexpr std::array drawOrder = {0, 1, 2, 4, 3, 6, 5, 7};
/// One reminder for each slot.
constexpr std::array daysAhead = {1, 3, 7, 14, 30};
// 79200 seconds. The reminder for day 1 is open from hour 24 to hour 46, well before the next one
// starts at hour 72, so windows planned together do not overlap.
constexpr int windowSeconds = 22 * 60 * 60;
/// The running offer is saved after the slots of the reminders to come.
constexpr int keptSlot = std::ssize(daysAhead);

std::string GetKindName(UpgradeKind kind) { return PrefKeys::UpgradeName(static_cast<int>(kind)); }

bool IsBelowCap(UpgradeKind kind) {
    const int level = PlayerProgress::GetUpgradeLevel(kind);
    // U0 counts only from level 1, the other kinds from level 0.
    return level >= (kind == U0 ? 1 : 0) && level < GetUpgradeCap(kind);
}

bool IsWorthReminding(UpgradeKind kind) {
    // U1 at level 0 gets no reminder, though the switch for all upgrades does offer it.
    return IsBelowCap(kind) && (kind != U1 || PlayerProgress::GetUpgradeLevel(kind) > 0);
}

/// Each upgrade brings the two level reminders along, so that those keep their share.
List<int> ListCandidateTypes() {
    List<int> types;
    for (const int type : drawOrder) {
        if (!IsWorthReminding(kindsByType[type])) continue;
        types.insert(types.end(), {type, ReminderRecord::rescueType, ReminderRecord::deliveryType});
    }
    // With two upgrades the list has 2 * 3 + 2 = 8 entries. With none it is just the rescue and
    // the delivery, so there is still something to draw.
    types.insert(types.end(), {ReminderRecord::rescueType, ReminderRecord::deliveryType});
    return types;
}

int DrawLevel() {
    int unlocked = 0;
    for (int level = 1; level <= GameState::stageCount; ++level) {
        unlocked += GameState::IsLevelStarted(PlayMode::Campaign, level);
    }
    // The upper end is left out: three started levels give 1 to 3, and none gives 1. The count
    // stands for the highest level, which relies on levels being started in order.
    return Random::Range(1, std::max(unlocked, 1) + 1);
}

}  // namespace

std::optional<ReminderRecord> ReminderRecord::FromJson(std::string_view text) {
    const Json json = Json::Parse(text).value_or(Json());
    const std::optional<int> type = Text::ParseInt(ServerJson::GetText(json, "type"));
    const std::optional<DateTime> start = DateTime::ParseSavedMoment(ServerJson::GetText(json, "start"));
    const std::optional<DateTime> end = DateTime::ParseSavedMoment(ServerJson::GetText(json, "end"));
    // The range check also protects kindsByType, which is indexed with the type later.
    if (!type || *type < 0 || *type > deliveryType || !start || !end) return std::nullopt;
    return ReminderRecord{*type, *start, *end, PrefsStore::ParseInt(ServerJson::GetText(json, "variant"))};
}

std::string ReminderRecord::ToJson() const {
    return Json::MakeObject(
               {{"type", type}, {"start", start.ToUtcText()}, {"end", end.ToUtcText()}, {"variant", variant}})
        .Serialize();
}

void ReminderScheduler::Awake() {
    SingletonBehaviour::Awake();
    // An object that is not registered stops here, so it neither empties the saved slots nor
    // listens to the events.
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    ResetReminders();
    BeamCatchable::OnExtraReward.Add(this, &ReminderScheduler::ForgetActiveReminder);
    RadiusZone::OnZoneEvent0.Add(this, &ReminderScheduler::ForgetActiveReminder);
}

void ReminderScheduler::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleReminders();
    } else {
        ResetReminders();
    }
}

void ReminderScheduler::ScheduleReminders() const {
    // Comes before the return below, so a running reminder is saved even when no new ones are
    // planned.
    KeepActiveReminder();
    if (PlayerProgress::GetPhase() == PlayerProgress::phaseFirstRun) return;
    const List<int> types = ListCandidateTypes();
    for (int slot = 0; slot < std::ssize(daysAhead); ++slot) {
        // The last candidate is never drawn.
        CreateReminder(types[Random::Range(0, types.Count() - 1)], daysAhead[slot], slot);
    }
}

void ReminderScheduler::KeepActiveReminder() const {
    if (active && active->IsOpenAt(DateTime::UtcNow()))
        PrefsStore::SetScrambledString(PrefKeys::Reminder(keptSlot), active->ToJson());
}

void ReminderScheduler::CreateReminder(int type, int days, int slot) {
    // In UTC, as the notification counts its seconds, so that a flight or summer time moves neither.
    const DateTime now = DateTime::UtcNow();
    ReminderRecord record{.type = type, .start = now.AddDays(days)};
    record.end = record.start.AddSeconds(windowSeconds);
    if (type >= ReminderRecord::rescueType) record.variant = DrawLevel();
    // The notification is due exactly when the record's window starts, so tapping it finds the
    // reminder open.
    NativeUtils::ScheduleLocalNotification(static_cast<int>(record.start.SecondsSince(now)),
                                           Localization::Get(Text::Format("notifications.reminder{}", type)));
    PrefsStore::SetScrambledString(PrefKeys::Reminder(slot), record.ToJson());
}

void ReminderScheduler::ResetReminders() {
    // Includes keptSlot, which lies one past the planned reminders.
    for (int slot = 0; slot <= keptSlot; ++slot) {
        const std::string key = PrefKeys::Reminder(slot);
        const std::optional<ReminderRecord> saved = ReminderRecord::FromJson(PrefsStore::GetScrambledString(key));
        if (saved && saved->IsOpenAt(DateTime::UtcNow())) active = saved;
        // Slots are emptied whether or not their window is open. An open one goes on in memory, in
        // `active`.
        PrefsStore::DeleteScrambledKey(key);
    }
    offersAllUpgrades = PrefsStore::GetScrambledInt(PrefKeys::reminderOfferOn) != 0;
    NativeUtils::CancelLocalNotifications();
    // Drops a reminder that was active before the pause and ran out during it.
    CheckActiveReminder();
}

void ReminderScheduler::CheckActiveReminder() {
    if (active && !active->IsOpenAt(DateTime::UtcNow())) ForgetActiveReminder();
}

void ReminderScheduler::ForgetActiveReminder() {
    const bool wasOffer = active && active->type < ReminderRecord::rescueType;
    active.reset();
    // Raised after the reset, so that listeners who ask about the offer find it gone.
    if (wasOffer) OnOfferEnded.Raise();
}

void ReminderScheduler::SetEnabled(bool offersAll) {
    // An unchanged switch is neither saved nor announced, so TurnOff may be called repeatedly.
    if (std::exchange(offersAllUpgrades, offersAll) == offersAll) return;
    PrefsStore::SetScrambledInt(PrefKeys::reminderOfferOn, offersAll);
    if (!offersAll) OnOfferEnded.Raise();
}

bool ReminderScheduler::IsActiveReminderFor(std::string_view kindName) const {
    // The type is tested before it is used as an index, since 8 and 9 lie beyond the table.
    return active && active->type < ReminderRecord::rescueType && GetKindName(kindsByType[active->type]) == kindName;
}

bool ReminderScheduler::IsUpgradeBelowCap(std::string_view kindName) const {
    const auto isOffered = [&](UpgradeKind kind) { return GetKindName(kind) == kindName && IsBelowCap(kind); };
    // The cap is tested for the switch only. A reminder's kind was below its cap when it was
    // drawn.
    return (offersAllUpgrades && std::ranges::any_of(kindsByType, isOffered)) || IsActiveReminderFor(kindName);
}

bool ReminderScheduler::HasOpenUpgrades() {
    // Asking can thus save the switch and raise OnOfferEnded. SetEnabled stores the new value
    // first, so a listener that asks again does not start this over.
    if (offersAllUpgrades && std::ranges::none_of(kindsByType, IsBelowCap)) TurnOff();
    return offersAllUpgrades;
}

bool ReminderScheduler::HasActiveOffer() {
    return HasOpenUpgrades() || (active && active->type < ReminderRecord::rescueType);
}

void ReminderScheduler::OnUpgradeNamed(std::string_view kindName) {
    // Buying one upgrade ends the offer for all of them, while a reminder for another kind stays
    // open.
    TurnOff();
    if (IsActiveReminderFor(kindName)) ForgetActiveReminder();
}
