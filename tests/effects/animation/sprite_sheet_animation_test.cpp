/*
 * Plays lists of cells from a sprite sheet and checks which cells appear, in what order, and where
 * each lies in the texture. The cell number comes from the component, its position from the
 * texture offset of the renderer's material. Clips run one after the other, and the end mode
 * decides what follows the last.
 */
#include "effects/animation/sprite_sheet_animation.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "support/game_test.h"

namespace {

class SpriteSheetAnimationTest : public GameTest {
protected:
    SpriteSheetAnimation& SpawnSheet(const std::string& settings) {
        return Spawn<SpriteSheetAnimation>(
            "components: {MeshRenderer: {mesh: quad, material: {shader: sprite}}, SpriteSheetAnimation: {" + settings +
            "}}");
    }
    static Vector2 GetOffset(const SpriteSheetAnimation& sheet) {
        return sheet.GetComponent<Renderer>()->GetMaterial()->GetMainTextureOffset();
    }
};

TEST_F(SpriteSheetAnimationTest, PlaysEachClipItsNumberOfTimesAndEndsByItsMode) {
    // After the last clip Stop goes back to cell 3, the first of the first clip, HoldLast stays on
    // cell 2, and Loop starts again.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "Stop", "3 4 5 1 2 3"},
        {2, "Stop", "3 4 5 3 1 2 3"},
        {3, "HoldLast", "3 4 5 3 4 5 1 2"},
        {1, "Loop", "3 4 5 1 2 3 4 5 1 2"},
    };
    for (const auto& [loops, endMode, expected] : cases) {
        const std::string count = std::to_string(loops);
        // Equal bounds leave the random number of loops no choice.
        SpriteSheetAnimation& sheet =
            SpawnSheet(std::string("endMode: ") + endMode + ", clips: [{frames: [3, 4, 5], loopsMin: " + count +
                       ", loopsMax: " + count + ", frameTime: 0.04}, {frames: [1, 2], frameTime: 0.04}]");
        RunFrames();
        List<std::string> shown{std::to_string(sheet.GetFrame())};
        for (int frame = 0; frame < 120 && shown.Count() < 10; ++frame) {
            RunFrames();
            // Only changes are recorded, since a cell lasts longer than one frame. Two equal cells
            // in a row would therefore show up as one.
            if (std::to_string(sheet.GetFrame()) != shown.back()) shown.push_back(std::to_string(sheet.GetFrame()));
        }
        EXPECT_EQ(Text::Join(shown, " "), expected) << loops << ' ' << endMode;
        // Each case starts with a new sheet, so no playing state carries over.
        DestroyImmediate(sheet.GetGameObject());
    }
}

TEST_F(SpriteSheetAnimationTest, CellsCountFromTheBottomLeftAndWrapRoundTheRows) {
    const SpriteSheetAnimation& sheet =
        SpawnSheet("columns: 4, rows: 2, endMode: HoldLast, clips: [{frames: [5, 9], frameTime: 0.04}]");
    RunFrames();
    // With 4 columns, cell 5 is column 1 of row 1, which gives 1/4 across and 1/2 up.
    EXPECT_THAT(GetOffset(sheet), IsNear(Vector2{0.25f, 0.5f}));
    RunSeconds(0.1f);
    EXPECT_EQ(sheet.GetFrame(), 9);
    // Cell 9 would be in row 2 of a sheet with two rows, so it wraps to row 0, still in column 1.
    // GetFrame keeps the unwrapped number.
    EXPECT_THAT(GetOffset(sheet), IsNear(Vector2{0.25f, 0}));
}

TEST_F(SpriteSheetAnimationTest, AClipWithoutCellsSwitchesItOff) {
    // The empty clip comes second, yet the component is off after one frame, before the valid clip
    // could matter.
    const SpriteSheetAnimation& sheet = SpawnSheet("clips: [{frames: [1]}, {frames: []}]");
    RunFrames();
    EXPECT_FALSE(sheet.IsEnabled());
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
}

}  // namespace
