#pragma once

#include "levels/tiles/mission_tile.h"

/// The tile of a special stage. It is never completed, and unlocks as soon as it is highlighted.
class StageTileVariant : public MissionTile {
public:
    void Describe(Schema& schema) override;
    void Init(int level, UiManager& owner, PlayMode mode) override;

    int GetTileValue() const override { return requiredValue; }
    void Highlight() override;
    void SetOpen(bool value) override;

private:
    void ShowBadge(bool show) const;
    void ShowNeeds() const;

    int requiredValue = 0;
    /// A tile that has only just been unlocked keeps its locked look, selected or not, until the next Init.
    bool unlockedAtInit = false;
};
