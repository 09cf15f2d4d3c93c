#pragma once

#include "levels/tiles/mission_tile.h"

/// The tile of a campaign stage. It takes a look of its own while a reminder points at its level.
/// Its texts named "Number" show the level.
class StageMapTile : public MissionTile {
public:
    void Init(int level, UiManager& owner, PlayMode mode) override;

    int GetTileValue() const override { return mapValue; }
    void SetUnlocked(bool value) override;
    void SetOpen(bool value) override;
    void ApplyOpenLook() override { GetLook().ShowPressed(); }
    /// Unlocks a highlighted tile for good.
    void PresentUnlock(Ref<GameObject> effect, std::function<void()> onEnded) override;
    void RefreshReminderLook();

private:
    const Look& GetLook() const;
    void RefreshLook() const;

    Look reminderLook, actionLook;

    int mapValue = 0;
    bool usesReminderLook = false;
    bool usesActionLook = false;
};
