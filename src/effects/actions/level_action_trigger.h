#pragma once

#include "platform/scripting.h"

class ActionList;

/// Plays an action list when content asks, unless the level has already been won.
class LevelActionTrigger : public Script {
public:
    void Describe(Schema& schema) override;

    void Trigger();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleted() { levelCompleted = true; }

    Ref<ActionList> actions;
    bool levelCompleted = false;
};
