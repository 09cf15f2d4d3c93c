#pragma once

#include "platform/scripting.h"

/// Plays its object's default animation when the level starts, such as a light that comes up with the play.
class LevelStartLight : public Script {
protected:
    void Awake() override;

private:
    void OnLevelStarted();
};
