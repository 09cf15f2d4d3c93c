/*
 * Plays the action list on each request until it hears that the level is completed. Nothing here
 * clears the flag, so later requests are ignored.
 */
#include "effects/actions/level_action_trigger.h"

#include "effects/actions/action_list.h"
#include "levels/level_manager.h"

VELTRANE_COMPONENT(LevelActionTrigger);

void LevelActionTrigger::Describe(Schema& schema) {
    schema.Field("actions", actions).Required();
    schema.Method("Trigger", &LevelActionTrigger::Trigger);
}

// Completion is heard only between OnEnable and OnDisable.
void LevelActionTrigger::OnEnable() { LevelManager::OnLevelCompleted.Add(this, &LevelActionTrigger::OnLevelCompleted); }

void LevelActionTrigger::OnDisable() {
    LevelManager::OnLevelCompleted.Remove(this, &LevelActionTrigger::OnLevelCompleted);
}

void LevelActionTrigger::Trigger() {
    if (!levelCompleted) actions->Play();
}
