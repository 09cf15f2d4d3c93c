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
    ShowNeeds();
}

void StageTileVariant::Highlight() {
    unlocked = highlighted = true;
    SetModeFlag(true);
    PaintFace();
    ShowBadge(false);
    ShowNeeds();
    SaveUnlocked();
}

void StageTileVariant::SetOpen(bool value) {
    MissionTile::SetOpen(value);
    ShowBadge(unlockedAtInit);
}

// The marks take the place of what the tile needed, so that goes as soon as it opens, closed look or not.
void StageTileVariant::ShowNeeds() const {
    if (const Ref<GameObject> needs = FindPart("Needs")) needs->SetActive(!unlocked);
}

void StageTileVariant::ShowBadge(bool show) const {
    ShowLook(show ? unlockedLook : lockedLook, {&lockedLook, &unlockedLook});
}
