/*
 * Chooses one of four looks for a stage's tile, from whether it is unlocked and whether a reminder
 * points at its level. A change to the lock, the reminders or the open state ends in RefreshLook,
 * which leaves only the chosen look on.
 */
#include "levels/tiles/stage_map_tile.h"

#include "foundation/names.h"
#include "levels/stage_settings.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/text/text_mesh.h"

void StageMapTile::Init(int newLevel, UiManager& newOwner, PlayMode newMode) {
    MissionTile::Init(newLevel, newOwner, newMode);
    mapValue = StageSettings::GetInstance().GetMapValue(level, mode);
    completed = GameState::IsLevelMarkedDone(mode, level);
    reminderLook = FindLook("Reminder");
    actionLook = FindLook("Action");
    FollowButton();
    // Inactive texts are included because the looks that are off now may be shown later and need
    // the number too.
    for (const Ref<TextMesh>& text : root->GetComponentsInChildren<TextMesh>(Search::IncludeInactive)) {
        if (text->GetName() == "Number") text->SetText(Text::ZeroPadded(level, Formats::numberDigits));
    }
    for (int column = 0; column < medalCount; ++column) ShowMedal(column, HasMedal(column) && !IsMedalShown(column));
    RefreshReminderLook();
}

// Being locked outranks any reminder, and the reminder look outranks the action look. The result
// refers to the member itself, which ShowLook's comparison by address relies on.
const LevelTile::Look& StageMapTile::GetLook() const {
    if (!unlocked) return lockedLook;
    return usesReminderLook ? reminderLook : usesActionLook ? actionLook : unlockedLook;
}

void StageMapTile::RefreshLook() const {
    ShowLook(GetLook(), {&lockedLook, &unlockedLook, &reminderLook, &actionLook});
}

void StageMapTile::RefreshReminderLook() {
    const ReminderScheduler* reminders = ReminderScheduler::Exists() ? &ReminderScheduler::GetInstance() : nullptr;
    usesReminderLook =
        reminders && reminders->IsActiveReminderType8() && reminders->GetActiveReminderVariant() == level;
    usesActionLook = reminders && reminders->IsActiveLevelReminder(level);
    RefreshLook();
}

void StageMapTile::SetUnlocked(bool value) {
    MissionTile::SetUnlocked(value);
    PaintFace();
    RefreshLook();
}

void StageMapTile::SetOpen(bool value) {
    // The base call stores the open state that RefreshLook and the particles then read.
    MissionTile::SetOpen(value);
    RefreshLook();
    SetParticlesPlaying(open);
}

void StageMapTile::PresentUnlock(Ref<GameObject> effect, std::function<void()> onEnded) {
    // The exchange lets an unlock be presented only once: a second call places no effect and drops
    // its `onEnded`.
    if (!std::exchange(highlighted, false)) return;
    PlaceHighlight(effect, std::move(onEnded));
    SetUnlocked(true);
    SetModeFlag(true);
    SaveUnlocked();
}
