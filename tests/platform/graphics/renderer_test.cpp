/*
 * Checks when renderers count as seen and what they hand over for drawing. For visibility, a test
 * changes an object, runs frames, and compares the '+' and '-' that a probe script on that object
 * has logged; without those frames the log would still show the state from before the change. The
 * other tests take draw items, bounds or textures straight from a renderer and compare them with
 * values worked out by hand.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

class VisibilityProbe : public Script {
public:
    void OnBecameVisible() override {
        log += '+';
        DestroyImmediate(victim);
    }
    void OnBecameInvisible() override { log += '-'; }

    std::string log;
    Ref<GameObject> victim;
};

class RendererTest : public GameTest {
protected:
    static VisibilityProbe& AddCubeInView() {
        GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
        cube.GetTransform().SetPosition({0, 0, 10});
        return cube.AddComponent<VisibilityProbe>();
    }

    std::vector<DrawItem> Draw(Renderer& renderer) {
        std::vector<DrawItem> items;
        renderer.AppendDrawItems(camera, items);
        return items;
    }

    // Orthographic, so the side edges of the view are the same at each depth. The tests' positions
    // put them near 3 and -3: a cube one unit wide at 3.4 reaches in to 2.9 and is seen, at 3.6 it
    // stops at 3.1 and is not.
    Camera& camera = Spawn<Camera>("components: {Camera: {orthographic: true, orthographicSize: 4}}");
};

}  // namespace

TEST_F(RendererTest, TellsScriptsOnceWhenItComesIntoViewAndWhenItLeaves) {
    VisibilityProbe& probe = AddCubeInView();
    Renderer& renderer = *probe.GetComponent<Renderer>();
    // Visibility messages must reach a script that is disabled too, so the whole test runs with
    // the probe off.
    probe.SetEnabled(false);
    const auto messagesAfter = [&](const std::function<void()>& change) {
        change();
        RunFrames(2);
        return std::exchange(probe.log, "");
    };

    EXPECT_EQ(messagesAfter([] {}), "+");
    EXPECT_EQ(messagesAfter([&] { probe.GetTransform().SetPosition({3.4f, 0, 10}); }), "");
    EXPECT_EQ(messagesAfter([&] { probe.GetTransform().SetPosition({3.6f, 0, 10}); }), "-");
    EXPECT_EQ(messagesAfter([&] { probe.GetTransform().SetLocalScale({2, 2, 2}); }), "+");
    EXPECT_EQ(messagesAfter([&] { renderer.SetEnabled(false); }), "-");
    EXPECT_EQ(messagesAfter([&] { renderer.SetEnabled(true); }), "+");
    EXPECT_EQ(messagesAfter([&] { camera.cullingMask = ~LayerMask::Of(0); }), "-");
    EXPECT_EQ(messagesAfter([&] { probe.GetGameObject().SetLayer(1); }), "+");
    EXPECT_EQ(messagesAfter([&] { probe.GetGameObject().SetLayer(0); }), "-");
    // One camera that sees the cube is enough: the new one has the default mask, while the first
    // still leaves out layer 0.
    EXPECT_EQ(messagesAfter([&] { Add<Camera>(); }), "+");
    // Unlike a disabled renderer, an inactive object gets no '-', so only IsVisible tells that it
    // is out of view.
    EXPECT_EQ(messagesAfter([&] { probe.GetGameObject().SetActive(false); }), "");
    EXPECT_FALSE(renderer.IsVisible());
}

// A sprite is measured from the list's own record of its transform, so each record must stay with its renderer when
// another leaves the list, and the sprite's size is read as it is now.
TEST_F(RendererTest, ASpriteIsSeenWhereItsParentCarriesItAtTheSizeItHasNow) {
    const auto addSprite = [&](float x) -> VisibilityProbe& {
        GameObject& parent = Spawn("{position: [" + std::to_string(x) + ", 0, 10], children: [{name: Sprite}]}");
        Transform& child = *parent.GetTransform().Find("Sprite");
        child.GetGameObject().AddComponent<SpriteRenderer>().SetSprite(Sprite::MakeStandIn());
        return child.GetGameObject().AddComponent<VisibilityProbe>();
    };
    VisibilityProbe& leaving = addSprite(0);
    VisibilityProbe& staying = addSprite(1);
    VisibilityProbe& moved = addSprite(-1);
    RunFrames(2);
    ASSERT_EQ(leaving.log + staying.log + moved.log, "+++");

    // The last listed renderer takes the place of the one that leaves.
    leaving.GetComponent<SpriteRenderer>()->SetEnabled(false);
    // This sprite was added last, so its place in the list changes in the same step as its
    // position. Its right side goes to -3.6 + 0.5 = -3.1, just out of view; with mixed-up records
    // the '-' would be missing or reach another probe.
    moved.GetTransform().GetParent()->SetPosition({-3.6f, 0, 10});
    RunFrames(2);
    EXPECT_EQ(staying.log, "+");
    EXPECT_EQ(moved.log, "+-");

    moved.GetComponent<SpriteRenderer>()->SetSize({2, 2});
    RunFrames(2);
    EXPECT_EQ(moved.log, "+-+");
    EXPECT_EQ(staying.log, "+");
}

// The test keeps its own copy of what a sprite or a mesh renderer shows; every way of changing that must reach it,
// while the sprite and the mesh themselves are read as they are now.
TEST_F(RendererTest, SeesTheSpriteOrMeshARendererShowsNowHoweverItChanged) {
    // At x = 4 a picture one unit wide begins at 3.5, out of view, and one four units wide begins
    // at 2, in view. Size alone therefore decides most of the messages below.
    GameObject& object = Spawn("{position: [4, 0, 10]}");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::MakeStandIn());
    VisibilityProbe& probe = object.AddComponent<VisibilityProbe>();
    GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
    cube.GetTransform().SetPosition({4, 0, 10});
    auto& mesh = *cube.GetComponent<MeshRenderer>();
    VisibilityProbe& cubeProbe = cube.AddComponent<VisibilityProbe>();
    const auto large = std::make_shared<Sprite>();
    large->size = Vector2(4, 4);
    const auto wide = std::make_shared<Mesh>();
    wide->SetBounds({Vector3::zero, Vector3::one * 4});

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"+",
         [&] {
             sprite.SetSize({4, 4});
         }},
        {"-",
         [&] {
             // Setting by name must count like SetSize. The next step sets a size of zero, which
             // makes the renderer take the sprite's own size, so that the later edit of
             // large->size is felt.
             Schema::Of(sprite).FindAccessor<Vector2>("size").value().set({1, 1});
         }},
        {"+",
         [&] { Schema::Of(sprite).FindAccessor<Vector2>("size").value().set(Vector2::zero), sprite.SetSprite(large); }},
        {"-", [&] { large->size = Vector2(1, 1); }},
        {"+",
         [&] {
             Schema::Of(sprite).FindAccessor<Shared<Sprite>>("sprite").value().set(std::make_shared<Sprite>(*large)),
                 sprite.SetSize({4, 4});
         }},
        {"-", [&] { sprite.SetSprite(nullptr); }},
    };
    RunFrames(2);
    ASSERT_EQ(probe.log, "");
    for (const auto& [expected, change] : changes) {
        change();
        RunFrames(2);
        EXPECT_EQ(std::exchange(probe.log, ""), expected) << "after the change that should give " << expected;
    }

    ASSERT_EQ(cubeProbe.log, "");
    mesh.SetSharedMesh(wide);
    RunFrames(2);
    EXPECT_EQ(std::exchange(cubeProbe.log, ""), "+");
    wide->SetBounds({Vector3::zero, Vector3::one});
    RunFrames(2);
    EXPECT_EQ(std::exchange(cubeProbe.log, ""), "-");
    // GetMesh gives the renderer a mesh of its own, and edits to that copy must be noticed as well
    // as those to the shared one.
    mesh.GetMesh()->SetBounds({Vector3::zero, Vector3::one * 4});
    RunFrames(2);
    EXPECT_EQ(cubeProbe.log, "+");
}

TEST_F(RendererTest, AVisibilityMessageMayDestroyOtherRenderers) {
    VisibilityProbe& first = AddCubeInView();
    // The victim was added between first and last, and goes while messages are being sent. The
    // sending must carry on and still reach last; of three renderers two remain.
    first.victim = AddCubeInView().GetGameObject();
    VisibilityProbe& last = AddCubeInView();
    RunFrames();

    EXPECT_EQ(last.log, "+");
    EXPECT_EQ(Renderer::GetAll().size(), 2u);
}

TEST_F(RendererTest, AParticleSystemIsSeenWhereverItsParticlesAre) {
    // The system itself, at x = 20, is far out of view and does not play, so the one particle
    // emitted at x = 0 in world space decides alone. It lives half a second, less than the second
    // run below.
    auto& system = Spawn<ParticleSystem>(
        "{position: [20, 0, 10], components: {ParticleSystem: {playOnAwake: false, simulationSpace: World}}}");
    VisibilityProbe& probe = system.GetGameObject().AddComponent<VisibilityProbe>();
    RunFrames(2);
    system.Emit({.position = Vector3(0, 0, 10), .lifetime = 0.5f});
    RunFrames(2);
    EXPECT_EQ(probe.log, "+");
    RunSeconds(1);
    EXPECT_EQ(probe.log, "+-");
}

TEST_F(RendererTest, CopiesItsMaterialOnFirstReadOnly) {
    auto& renderer = Spawn<MeshRenderer>("components: {MeshRenderer: {mesh: quad, material: {color: '#ff0000'}}}");
    const Shared<Material> shared = renderer.GetSharedMaterial();
    // The first call copies the shared material, and later calls give that same copy, which is
    // also the one drawn. Setting a material again makes the next call copy anew.
    const Shared<Material> own = renderer.GetMaterial();
    own->SetColor(Color::blue);
    EXPECT_EQ(shared->GetColor(), Color::red);
    EXPECT_EQ(renderer.GetMaterial(), own);
    EXPECT_EQ(Draw(renderer).at(0).material, own.get());

    Instantiate(Ref(renderer))->GetMaterial()->SetColor(Color::green);
    EXPECT_EQ(own->GetColor(), Color::blue);

    renderer.SetMaterial(shared);
    EXPECT_EQ(renderer.GetSharedMaterial(), shared);
    EXPECT_NE(renderer.GetMaterial(), shared);
}

TEST_F(RendererTest, AnimatingAMaterialOrEditingAMeshLeavesOtherRenderersAlone) {
    MeshRenderer& edited = *CreatePrimitive(PrimitiveType::Quad).GetComponent<MeshRenderer>();
    MeshRenderer& other = *CreatePrimitive(PrimitiveType::Quad).GetComponent<MeshRenderer>();
    const Schema schema = Schema::Of(edited);
    schema.FindAccessor<Color>("material.color").value().set(Color::red);
    schema.FindAccessor<Vector2>("material.mainTextureOffset").value().set({0.5f, 0});
    // Two vertices take the place of the quad's corners. The bounds shrink to the line between
    // them, 4 long, while the old triangles still point past the end of the list, so nothing may
    // be drawn.
    edited.GetMesh()->SetVertices({{0, 0, 0}, {4, 0, 0}});

    EXPECT_EQ(edited.GetSharedMaterial()->GetColor(), Color::red);
    EXPECT_EQ(edited.GetSharedMaterial()->GetMainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_THAT(edited.GetBounds().GetSize(), IsNear(Vector3(4, 0, 0)));
    EXPECT_TRUE(Draw(edited).empty()) << "its triangles name vertices that are gone";
    EXPECT_EQ(other.GetSharedMaterial()->GetColor(), Color::white);
    EXPECT_EQ(Draw(other).size(), 1u);
}

TEST_F(RendererTest, SpritesTakeTheirSizeFromTheTextureAndStretchOnlyInsideTheBorder) {
    WriteAsset("textures/tile.png", Texture2D(200, 100).EncodeToPNG());
    auto& plain = Spawn<SpriteRenderer>("components: {SpriteRenderer: {sprite: tile}}");
    // At 100 pixels to a unit, 200 by 100 pixels make 2 by 1 units; about a centred pivot the far
    // corner is half of that.
    EXPECT_THAT(plain.GetBounds().GetMax(), IsNear(Vector3(1, 0.5f, 0)));
    EXPECT_EQ(Draw(plain).at(0).geometry->vertices.size(), 4u);

    auto& panel = Spawn<SpriteRenderer>(
        "components: {SpriteRenderer: {size: [8, 0.2], sprite: {texture: tile, pivot: [0, 0], border: [20, 20, 20, "
        "20]}}}");
    EXPECT_THAT(panel.GetBounds().GetMax(), IsNear(Vector3(8, 0.2f, 0)));
    // Vertex 2 of a cell lies opposite vertex 0, so here it is the border's inner corner. Twenty
    // pixels are 0.2 units, but two borders would need 0.4 of a height of 0.2, so each is squeezed
    // to 0.1. The texture coordinates keep the full border: 20/200 = 0.1 and 20/100 = 0.2.
    const Vertex innerCorner = Draw(panel).at(0).geometry->vertices.at(2);
    EXPECT_THAT(innerCorner.position, IsNear(Vector3(0.2f, 0.1f, 0)));
    EXPECT_THAT(innerCorner.uv, IsNear(Vector2(0.1f, 0.2f)));

    // A frame leaves out its middle, and only that: the eight cells round it are as before.
    auto& frame = Spawn<SpriteRenderer>(
        "components: {SpriteRenderer: {size: [8, 2], sprite: {texture: tile, border: [20, 20, 20, 20], hollow: "
        "true}}}");
    const std::vector<Vertex>& corners = Draw(frame).at(0).geometry->vertices;
    ASSERT_EQ(corners.size(), 8u * 4);
    for (std::size_t cell = 0; cell < corners.size(); cell += 4) {
        const Vector3 middle = (corners[cell].position + corners[cell + 2].position) / 2;
        // Half the frame is 4 by 1; less the border of 0.2, the hollow reaches to 3.8 and 0.8, and
        // no cell may have its middle in there.
        EXPECT_FALSE(std::abs(middle.x) < 3.8f && std::abs(middle.y) < 0.8f) << "cell " << cell / 4;
    }
    EXPECT_THAT(corners.at(2).position, IsNear(Vector3(-3.8f, -0.8f, 0)));
}

TEST_F(RendererTest, ASpriteFileMayLetItsPictureGoWithoutSmallerLevels) {
    WriteAsset("textures/wide.png", Texture2D(8, 4).EncodeToPNG());
    WriteAsset("textures/narrow.png", Texture2D(4, 4).EncodeToPNG());
    WriteAsset("sprites/wide.yaml", "texture: wide\nmipMaps: false\n");
    const auto picture = [&](const std::string& sprite) {
        auto& renderer = Spawn<SpriteRenderer>("components: {SpriteRenderer: {sprite: " + sprite + "}}");
        return std::dynamic_pointer_cast<Texture2D>(renderer.GetSprite()->GetTexture());
    };
    EXPECT_FALSE(picture("wide")->HasMipMaps());
    EXPECT_TRUE(picture("narrow")->HasMipMaps());
}

TEST_F(RendererTest, LinesFaceTheCameraAndTaper) {
    auto& line = Add<LineRenderer>();
    line.SetPositions({{0, 0, 5}, {4, 0, 5}});
    line.SetWidth(2, 1);

    // The width is split evenly about the path: 2 at the start gives y = -1, and 1 at the end
    // gives y = 0.5. The bounds must take in this width too.
    const std::vector<Vertex>& corners = Draw(line).at(0).geometry->vertices;
    EXPECT_THAT(corners.at(0).position, IsNear(Vector3(0, -1, 5)));
    EXPECT_THAT(corners.at(2).position, IsNear(Vector3(4, 0.5f, 5)));
    EXPECT_TRUE(line.GetBounds().Contains({0, -0.9f, 5}));
}
