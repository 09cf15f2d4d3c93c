/*
 * Fills the mission grid and the shown medals from the saves, then paints the face and a mark for
 * each mission and difficulty to match. The grid belongs to the base class, and a mark is
 * repainted whenever its mission is loaded or marked as seen. Materials and colours come from the
 * owner, so the base Init has to run first.
 */
#include "levels/tiles/mission_tile.h"

#include "effects/materials/material_swap.h"
#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/renderer.h"
#include "ui/missions/save_keys.h"
#include "ui/ui_manager.h"

void MissionTile::Init(int newLevel, UiManager& newOwner, PlayMode newMode) {
    LevelTile::Init(newLevel, newOwner, newMode);
    unlocked = GameState::IsLevelStarted(mode, level);
    for (int column = 0; column < medalCount; ++column)
        medalShown[column] = PrefsStore::GetInt(PrefKeys::MedalShown(mode, level, column + 1)) == 1;
    for (int row = 0; row < missionCount; ++row) {
        for (int column = 0; column < GameState::difficultyCount; ++column) LoadMission(row, column);
    }
    PaintFace();
}

void MissionTile::LoadMission(int row, int column) {
    const std::string key = SaveKeys::Compose(level, row, column, mode);
    missionGrid[row][column] = PrefsStore::GetInt(key);
    if (IsMissionNew(row, column)) PrefsStore::SetInt(key, 1);
    PaintMark(row, column);
}

void MissionTile::PaintMark(int row, int column) const {
    const TileLooks& looks = owner->tileLooks;
    // A newly done mission, 2 in the grid, still looks not done; MarkMissionSeen turns it into 1
    // and so reveals it.
    const auto& materials = missionGrid[row][column] == 1 ? looks.doneMaterials : looks.notDoneMaterials;
    // Difficulty comes first in the hierarchy: row 3 of column 1 is the fourth child of the second
    // child.
    const Transform& mark = root->Find("Progress/Marks")->GetChild(column).GetChild(row);
    MaterialSwap::ReplaceKeepingColor(mark.GetComponent<Renderer>(), materials[row]);
}

void MissionTile::PaintFace() const {
    FindPart("Progress")->SetActive(unlocked);
    const TileLooks& looks = owner->tileLooks;
    PaintFaceWith(unlocked ? *looks.unlockedColor : *looks.lockedColor);
}

void MissionTile::SaveUnlocked() const { PrefsStore::SetInt(PrefKeys::StageState(mode, level), 1); }

void MissionTile::MarkMissionSeen(int row, int column) {
    // The grid has to change first, because PaintMark reads it.
    LevelTile::MarkMissionSeen(row, column);
    PaintMark(row, column);
}

void MissionTile::ShowMedals() {
    for (int column = 0; column < medalCount; ++column) ShowMedal(column, HasMedal(column));
}

void MissionTile::ShowMedal(int column, bool show) const {
    FindPart("Medal" + std::to_string(column + 1))->SetActive(show);
}
