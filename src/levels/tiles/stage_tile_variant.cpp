#include "levels/tiles/stage_tile_variant.h"

#include "ui/controls/touch_button.h"

void StageTileVariant::Describe(Schema& schema) {
    MissionTile::Describe(schema);
    schema.Field("requiredValue", requiredValue);
}

void StageTileVariant::Init(int newLevel, UiManager& newOwner, PlayMode newMode) {
    MissionTile::Init(newLevel, newOwner, newMode);
    for (int column = 0; column < medalCount; ++column) ShowMedal(column, HasMedal(column) && !HasNewInColumn(column));
    button->SetInteractable(true);
    unlockedAtInit = unlocked;
    ShowBadge(unlocked);
}

void StageTileVariant::Highlight() {
    unlocked = highlighted = true;
    SetModeFlag(true);
    PaintFace();
    ShowBadge(false);
    SaveUnlocked();
}

void StageTileVariant::SetOpen(bool value) {
    MissionTile::SetOpen(value);
    ShowBadge(unlockedAtInit);
}

void StageTileVariant::ShowBadge(bool show) const {
    ShowLook(show ? unlockedLook : lockedLook, {&lockedLook, &unlockedLook});
}
