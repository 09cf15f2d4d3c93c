#include "effects/sprites/sprite_batch.h"

#include "effects/animation/sprite_sheet_quad.h"
#include "effects/sprites/sprite_batch_element.h"
#include "effects/sprites/sprite_batch_manager.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

class SpriteBatchTest : public GameTest {
protected:
    SpriteBatchTest() {
        WriteAsset("materials/probe.yaml", "shader: sprite\nblend: Alpha\n");
        Spawn("components: {SpriteBatchManager: {}}");
    }

    /// Lying flat on the play plane, as batched sprites are placed.
    GameObject& SpawnSprite(Vector3 at, const std::string& components = "") {
        return Spawn("{position: [" + Text::FromFloat(at.x) + ", " + Text::FromFloat(at.y) + ", " +
                     Text::FromFloat(at.z) +
                     "], rotation: [90, 0, 0], components: {MeshRenderer: {mesh: quad, material: probe}, "
                     "SpriteBatchElement: {renderQueueOffset: 5}" +
                     components + "}}");
    }

    static SpriteBatch& GetBatch() { return *FindObjectOfType<SpriteBatch>(); }
};

TEST_F(SpriteBatchTest, DrawsTheSpritesOfAMaterialAsQuadsOnThePlayPlane) {
    GameObject& near = SpawnSprite({2, 3, 1});
    SpawnSprite({0, 0, 4}, ", SpriteSheetQuad: {columns: 4, rows: 2, clips: [{frames: [5]}]}");
    RunFrames();
    EXPECT_THAT(FindObjectsOfType<SpriteBatch>(), testing::SizeIs(1));
    EXPECT_FALSE(near.GetComponent<MeshRenderer>()->IsEnabled());
    const SpriteBatch& batch = GetBatch();
    EXPECT_EQ(batch.GetComponent<MeshRenderer>()->GetSharedMaterial()->GetRenderQueue(), 3005);

    const Mesh& mesh = *batch.GetMesh();
    EXPECT_EQ(mesh.GetTriangles(), (List<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // The raised sprite still lies at height 0.
    EXPECT_EQ(mesh.GetVertices(), (List<Vector3>{{1.5f, 0, 0.5f},
                                                 {1.5f, 0, 1.5f},
                                                 {2.5f, 0, 1.5f},
                                                 {2.5f, 0, 0.5f},
                                                 {-0.5f, 0, 3.5f},
                                                 {-0.5f, 0, 4.5f},
                                                 {0.5f, 0, 4.5f},
                                                 {0.5f, 0, 3.5f}}));
    // Without a sheet the whole texture; with one, its cell from the top right corner round.
    EXPECT_EQ(mesh.GetUv(),
              (List<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 1}, {0.25f, 1}, {0.25f, 0.5f}, {0.5f, 0.5f}}));

    near.SetActive(false);
    RunFrames();
    EXPECT_EQ(batch.GetMesh()->GetVertexCount(), 4);
    EXPECT_EQ(batch.GetMesh()->GetVertices()[0], Vector3(-0.5f, 0, 3.5f));
}

TEST_F(SpriteBatchTest, AnEmptyBatchStaysWithAnEmptyMesh) {
    GameObject& sprite = SpawnSprite({0, 0, 0});
    RunFrames();
    DestroyImmediate(sprite);
    RunFrames();
    EXPECT_EQ(GetBatch().GetMesh()->GetVertexCount(), 0);
    EXPECT_TRUE(GetBatch().GetMesh()->GetTriangles().empty());
}

TEST_F(SpriteBatchTest, ASheetQuadKeepsItsCellInTheListsItShares) {
    const SpriteSheetQuad& sheet = Spawn<SpriteSheetQuad>(
        "components: {MeshRenderer: {mesh: quad, material: probe, sortingOrder: 7}, SpriteSheetQuad: {columns: 4, "
        "rows: 2, clips: [{frames: [0, 5], frameTime: 0.04}]}}");
    const SpriteQuadData& data = sheet.GetQuadData();
    EXPECT_EQ(*data.vertices,
              (std::array<Vector3, 4>{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}}));
    EXPECT_EQ(*data.triangles, (std::array{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(*data.uvs, (std::array<Vector2, 4>{{{0.25f, 0.5f}, {0, 0.5f}, {0, 0}, {0.25f, 0}}}));
    RunSeconds(0.1f);
    EXPECT_EQ(sheet.GetFrame(), 5);
    EXPECT_EQ(data.uvs->front(), Vector2(0.5f, 1));
    EXPECT_EQ(sheet.GetSortingOrder(), 7);
}

}  // namespace
