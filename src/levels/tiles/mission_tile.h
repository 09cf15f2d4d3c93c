#pragma once

#include "levels/tiles/level_tile.h"

class Renderer;

/// A tile that loads its missions and medals from the saves, and wears a mark for each.
class MissionTile : public LevelTile {
public:
    void Describe(Schema& schema) override;
    /// A newly done mission is saved as seen at once, and stays new in the grid until MarkMissionSeen.
    void Init(int level, UiManager& owner, PlayMode mode) override;
    void MarkMissionSeen(int row, int column) override;
    void ShowMedals() override;

protected:
    void SaveUnlocked() const;
    /// Colours the face, and shows the marks only on an unlocked tile.
    void PaintFace() const;

    std::array<Ref<GameObject>, medalCount> medalObjects;

private:
    void LoadMission(int row, int column);
    void PaintMark(int row, int column) const;

    Ref<Renderer> face;
    Ref<GameObject> unlockedObject;
    /// Its children are the difficulties, and theirs the missions.
    Ref<Transform> missionMarks;
};
