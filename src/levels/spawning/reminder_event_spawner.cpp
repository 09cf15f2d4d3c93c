/*
 * On start, places one instance of the prefab at a randomly chosen child, provided that a type 8
 * reminder is active and its variant equals the current level.
 */
#include "levels/spawning/reminder_event_spawner.h"

#include "foundation/game_state.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/graphics/gizmos.h"

VELTRANE_COMPONENT(ReminderEventSpawner);

void ReminderEventSpawner::Start() {
    const int placeCount = GetTransform().GetChildCount();
    // Without children there is no place to choose from, and GetInstance is reached only after
    // Exists has confirmed the scheduler.
    if (placeCount == 0 || !ReminderScheduler::Exists()) return;
    const ReminderScheduler& reminders = ReminderScheduler::GetInstance();
    if (!reminders.IsActiveReminderType8() || reminders.GetActiveReminderVariant() != GameState::GetLevel()) return;
    Instantiate(prefab, GetTransform().GetChild(Random::Range(0, placeCount)).GetPosition(), Quaternion::identity);
}

void ReminderEventSpawner::OnDrawGizmos() {
    Gizmos::color = Color(0.3f, 1, 0.5f);
    for (const Ref<Transform>& place : GetTransform().GetChildren()) Gizmos::DrawWireSphere(place->GetPosition(), 0.3f);
}
