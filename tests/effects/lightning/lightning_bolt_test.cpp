/*
 * Spawns a bolt aimed at a sibling target and watches the line renderers and branches it drives.
 * The tests compare states from before and after a frame, so they check when lines are redrawn and
 * forks jump without depending on the random shapes themselves.
 */
#include "effects/lightning/lightning_bolt.h"

#include "platform/graphics/line_renderer.h"
#include "support/game_test.h"

namespace {

class LightningBoltTest : public GameTest {
protected:
    /// A bolt from the origin to a target `length` units along x. The bolt's children make way for its lines.
    LightningBolt& AddBolt(float length, const std::string& fields = "") {
        // Doubled braces come out of the formatter as single YAML braces; {0} takes the length and
        // {1} the extra fields.
        return Spawn<LightningBolt>(Text::Format(R"(
children:
  - {{name: Bolt, components: {{LightningBolt: {{target: ../Target, material: {{}}, {1}}}}}}}
  - {{name: Target, position: [{0}, 0, 0]}}
)",
                                                 length, fields));
    }

    /// The lines whose points moved in one frame.
    static List<int> RedrawnLines(const LightningBolt& bolt) {
        const auto pointsOf = [&](int line) {
            const LineRenderer& renderer = *bolt.GetLines()[line].line;
            List<Vector3> points;
            for (int k = 0; k < renderer.GetPositionCount(); ++k) points.push_back(renderer.GetPosition(k));
            return points;
        };
        // Points are copied before the frame runs, since the renderers are changed in place.
        List<List<Vector3>> before;
        for (int line = 0; line < bolt.GetLines().Count(); ++line) before.push_back(pointsOf(line));
        RunFrames();
        List<int> redrawn;
        for (int line = 0; line < bolt.GetLines().Count(); ++line) {
            if (pointsOf(line) != before[line]) redrawn.push_back(line);
        }
        return redrawn;
    }
};

TEST_F(LightningBoltTest, AShortBoltGetsThreePointsAndItsTextureScrollsAlongIt) {
    LightningBolt& bolt = AddBolt(1, "textureAnimation: true, textureTiling: 0.5");
    EXPECT_EQ(bolt.GetPointCount(), 2);
    RunSeconds(0.5f);
    EXPECT_EQ(bolt.GetPointCount(), 3);
    EXPECT_EQ(bolt.GetLines()[0].line->GetPositionCount(), 3);

    const Material& material = *bolt.GetLines()[3].line->GetSharedMaterial();
    EXPECT_THAT(material.GetMainTextureScale(), IsNear(Vector2{0.5f, 1}));
    // The offset lies strictly between -1 and 0, so the texture has moved in the negative
    // direction by a fraction of its width.
    EXPECT_GT(material.GetMainTextureOffset().x, -1);
    EXPECT_LT(material.GetMainTextureOffset().x, 0);
}

TEST_F(LightningBoltTest, TheInterleaveSpreadsTheRedrawsOfItsLinesOverTheFrames) {
    const LightningBolt& everyFrame = AddBolt(5, "frameInterleave: 0");
    EXPECT_THAT(RedrawnLines(everyFrame), testing::ElementsAre(0, 1, 2, 3));
    DestroyImmediate(everyFrame.GetGameObject());

    const LightningBolt& spread = AddBolt(5, "frameInterleave: 2");
    for (int frame = 0; frame < 24; ++frame) {
        const int slot = (Time::GetFrameCount() + 1) % 12;
        const List<int> expected = slot % 3 == 0 ? List<int>{slot / 3} : List<int>{};
        EXPECT_EQ(RedrawnLines(spread), expected) << "frame " << slot;
    }
}

// Half speed makes 0.4 scaled seconds of the 0.2 between two jumps, which is 0.8 real ones.
TEST_F(LightningBoltTest, ForksJumpOneAtATimeAfterTheirIntervalDividedByTheTimeScale) {
    Time::SetTimeScale(0.5f);
    const LightningBolt& bolt = AddBolt(10, "branchCount: 3, branchInterval: 0.2");
    int jumps = 0;
    List<Vector3> directions;
    for (const LightningBranch& branch : bolt.GetBranches()) directions.push_back(branch.direction);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        for (int i = 0; i < directions.Count(); ++i) {
            // A changed direction counts as one jump and becomes the new reference, so that it
            // isn't counted again in later frames.
            if (bolt.GetBranches()[i].direction == directions[i]) continue;
            ++jumps;
            directions[i] = bolt.GetBranches()[i].direction;
        }
    }
    // With jumps 0.8 seconds apart, three fit if the 180 frames last at least 2.4 seconds but less
    // than 3.2.
    EXPECT_EQ(jumps, 3);
}

}  // namespace
