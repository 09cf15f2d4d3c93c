#pragma once

#include "effects/animation/sprite_sheet_animation.h"

/// What a sprite batch reads of one quad. The lists belong to the quad, so the batch sees each change of cell without
/// copying.
struct SpriteQuadData {
    Shared<const std::array<Vector3, 4>> vertices;
    Shared<const std::array<Vector2, 4>> uvs;
    Shared<const std::array<int, 6>> triangles;
};

/// A sprite-sheet animation that a sprite batch draws: instead of moving a material's texture offset, it keeps the
/// texture coordinates of a unit quad on the cell that is shown.
class SpriteSheetQuad : public SpriteSheetAnimation {
public:
    void ApplyFrame() override;
    /// Puts the coordinates on the current cell. The first runs from the cell's top right corner, and the rest go
    /// round it anticlockwise.
    void UpdateUvs();

    const std::array<Vector2, 4>& GetUvs() const { return *uvs; }
    const SpriteQuadData& GetQuadData() const { return quadData; }
    /// The renderer's, as the last cell shown found it.
    int GetSortingOrder() const { return sortingOrder; }

protected:
    void Awake() override;

private:
    SpriteQuadData quadData;
    Shared<std::array<Vector3, 4>> vertices;
    Shared<std::array<Vector2, 4>> uvs = std::make_shared<std::array<Vector2, 4>>();
    Shared<std::array<int, 6>> triangles;
    /// The cell whose coordinates `uvs` holds.
    int lastFrame = -1;
    int sortingOrder = 0;
};
