/*
 * Draws small scenes through the OpenGL ES painter and checks the resulting pixels, the draw and
 * triangle counts, and what stays in memory or on the device. Most tests follow one path: they
 * place objects under the fixture's camera, call Draw, probe the picture in world units with At,
 * and then read the device's statistics for that frame. Some go below that level and drive a
 * DrawList or a framebuffer by hand, and a few read the process's own memory figures from the
 * system. Shader keywords, quality settings, the first-use tally and the loaded pictures are
 * reached through static calls, so the order of calls within a test matters, and several tests put
 * back what they set.
 */
#include <fstream>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <GLES3/gl3.h>

#include "platform/core/first_use.h"
#include "platform/desktop/gl/draw_list.h"
#include "platform/desktop/gl/gl_painter.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality_settings.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/sprite.h"
#include "support/picture_test.h"

#if defined(__SANITIZE_ADDRESS__)
// Compilers announce the address sanitizer in two ways, by a predefined macro or through
// __has_feature. The second is tested in an #if of its own, because a preprocessor without
// __has_feature could not parse the call even behind a defined() on the same line.
#define VELTRANE_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRANE_ADDRESS_SANITIZED 1
#endif
#endif
#ifdef VELTRANE_ADDRESS_SANITIZED
// A constant rather than a macro at the point of use, so that the code behind it is compiled and
// checked in both kinds of build. The tests that measure resident memory skip themselves on it.
constexpr bool isAddressSanitized = true;
#else
constexpr bool isAddressSanitized = false;
#endif

namespace {

// The second number in statm is the resident size in pages, hence the multiplication by the page
// size. If the file cannot be read, the result is 0.
long ResidentBytes() {
    std::ifstream file("/proc/self/statm");
    long size = 0, resident = 0;
    file >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The most resident since the last ForgetPeak.
long PeakResidentBytes() {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        // The label is six characters long, and the number after it is in kibibytes. std::stol
        // skips the blanks before it and stops at the unit, so "VmHWM:   5120 kB" gives 5120 *
        // 1024 = 5242880.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) * 1024;
    }
    // Reached where the system reports no peak at all. A caller that subtracts an earlier reading
    // then gets a negative growth.
    return 0;
}

/// Memory freed before goes back to the system first, so that what comes next is counted even where it reuses it.
void ForgetPeak() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    // Writing 5 here makes Linux lower the recorded peak to what is resident now. The stream is a
    // temporary, so it is flushed and closed at the end of the statement, and the reset is done
    // before the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Gives each test a camera of its own before its body runs. The numbers in the tests rest on that
// camera's view, which is 20 units across with its middle at the origin: x and y run from -10 to
// 10, and things at a smaller z are nearer.
class GlDrawing : public PictureTest {
protected:
    void SetUp() override { camera = AddCamera(); }

    Ref<Camera> camera;
};

TEST_F(GlDrawing, BlendsInEachMode) {
    camera->backgroundColor = {0.4f, 0.4f, 0.4f};
    // The tint is (1, 0.5, 0) with alpha of about 0.5, over 0.4 grey. Alpha gives 1 * 0.5 + 0.4 *
    // 0.5 = 0.7 in red. Premultiplied adds the tint unscaled, 0.5 + 0.4 * 0.5 = 0.7 in green, and
    // red is cut off at 1. Additive keeps the whole background, 0.5 + 0.4 = 0.9. Multiply gives
    // 0.4 * 0.5 = 0.2 in green.
    const std::pair<std::string, Color> cases[] = {{"Opaque", {1, 0.5f, 0}},
                                                   {"Alpha", {0.7f, 0.45f, 0.2f}},
                                                   {"Premultiplied", {1, 0.7f, 0.2f}},
                                                   {"Additive", {0.9f, 0.65f, 0.4f}},
                                                   {"Multiply", {0.4f, 0.2f, 0}}};
    for (const auto& [blend, expected] : cases) {
        GameObject& quad = AddQuad("scale: 4", "color: '#ff800080', blend: " + blend);
        EXPECT_THAT(At(Draw(), 0, 0), Shows(expected)) << blend;
        // Switched off so that the next mode blends with the plain background and not with this
        // quad.
        quad.SetActive(false);
    }
}

// A batch sets only what differs from the batch before it, so what one leaves set must never stand for the next.
TEST_F(GlDrawing, EachBatchDrawsWithItsOwnStateWhateverTheOneBeforeItSet) {
    WriteAsset("shaders/shade.glsl", R"(#include "flat_vertex.inc"
uniform vec4 shade;
#ifdef FRAGMENT
void main() { fragmentColor = shade; }
#endif)");
    // Grey rather than black, since over black several of the blend modes would give the same
    // picture and a state left over from the batch before could pass unseen.
    camera->backgroundColor = {0.4f, 0.4f, 0.4f};
    // The same program with other values, the same mesh with other instances, and other blending in turn. A blended
    // sphere shows both its sides.
    const struct {
        std::string mesh, material;
        Color shown;
    } cases[] = {{"sphere", "{shader: shade, shade: '#ff0000'}", Color::red},
                 {"sphere", "{shader: shade, shade: '#0000ff'}", Color::blue},
                 {"quad", "{shader: shade, shade: '#00ff00'}", Color::green},
                 {"quad", "{color: '#ff800080', blend: Additive}", {0.9f, 0.65f, 0.4f}},
                 {"quad", "{color: '#ff800080', blend: Alpha}", {0.7f, 0.45f, 0.2f}},
                 {"sphere", "{color: '#ff800080', blend: Multiply}", {0.4f, 0.1f, 0}},
                 {"sphere", "{color: '#ff800080', blend: Alpha}", {0.85f, 0.475f, 0.1f}}};
    // Seven shapes stand side by side, 2.5 apart from x -7.5 to 7.5, and go into one picture. One
    // draw for each shape would not do, as the test is about what one batch leaves for the next
    // within a frame. The blended spheres apply their colour twice: Alpha takes red from 0.4 to
    // 0.7 and then to 0.85, and Multiply takes green from 0.4 to 0.2 and then to 0.1.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& renderer = Spawn<Renderer>("components: {MeshRenderer: {mesh: " + cases[i].mesh +
                                         ", material: " + cases[i].material + "}}");
        renderer.GetTransform().SetPosition(Vector3(i * 2.5f - 7.5f, 0, 0));
    }
    const Texture2D picture = Draw();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(At(picture, i * 2.5f - 7.5f, 0), Shows(cases[i].shown)) << cases[i].material;
    }
}

TEST_F(GlDrawing, LeavesOutOnlyWhatATintWithoutAlphaHides) {
    // It ignores its tint, so it shows whatever the tint's alpha.
    WriteAsset("shaders/solid.glsl", R"(#include "flat_vertex.inc"
#ifdef FRAGMENT
void main() { fragmentColor = vec4(0, 0, 1, 1); }
#endif)");
    camera->backgroundColor = {0.4f, 0.4f, 0.4f};
    const struct {
        std::string material;
        int drawCalls;
        Color shown;
    } cases[] = {{"color: '#ff000000', blend: Alpha", 0, {0.4f, 0.4f, 0.4f}},
                 {"color: '#ff000000', blend: Alpha, shader: sprite", 0, {0.4f, 0.4f, 0.4f}},
                 {"color: '#ff000000', blend: Additive, shader: particle", 0, {0.4f, 0.4f, 0.4f}},
                 {"color: '#ff000000', blend: Premultiplied", 1, {1, 0.4f, 0.4f}},
                 {"color: '#ff000000', blend: Alpha, shader: solid", 1, Color::blue},
                 {"color: '#ff000001', blend: Alpha", 1, {0.4f, 0.4f, 0.4f}}};
    for (const auto& [material, drawCalls, shown] : cases) {
        GameObject& quad = AddQuad("scale: 4", material);
        EXPECT_THAT(At(Draw(), 0, 0), Shows(shown)) << material;
        EXPECT_EQ(device->GetStatistics().drawCalls, drawCalls) << material;
        quad.SetActive(false);
    }
    // The same rule for a sprite, whose tint comes from the renderer's own colour rather than from
    // the material. Giving it alpha afterwards must bring the draw back, so the decision may not
    // be kept from an earlier frame.
    auto& sprite = Spawn<SpriteRenderer>("components: {SpriteRenderer: {sprite: {size: [4, 4]}, color: '#00ff0000'}}");
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color{0.4f, 0.4f, 0.4f}));
    EXPECT_EQ(device->GetStatistics().drawCalls, 0);
    sprite.SetColor(Color::green);
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::green));
    EXPECT_EQ(device->GetStatistics().drawCalls, 1);
}

TEST_F(GlDrawing, OrdersBlendedThingsByQueueThenSortingOrderThenDistance) {
    // Two shaders, so that the order is not merely that within one batch.
    auto near = AddQuad("position: [0, 0, -1], scale: 20", "color: '#ff0000', blend: Alpha").GetComponent<Renderer>();
    auto far = AddQuad("position: [9, 0, -2], scale: 20", "color: '#00ff00', blend: Alpha, shader: sprite")
                   .GetComponent<Renderer>();
    // Both quads cover the middle, since the second spans x from -1 to 19. By depth alone the one
    // at z -2 is nearer than the one at z -1, so it is drawn last and green shows.
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::green));
    // Now the distance to the camera itself counts. The green quad lies 9 units to the side, which
    // makes it the farther of the two, so it is drawn first and red ends on top.
    camera->transparencySortMode = TransparencySortMode::Perspective;
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::red));
    // Each step overrules the one before it: the sorting order beats the distance, and then the
    // material's queue beats the sorting order.
    far->sortingOrder = 1;
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::green));
    near->GetMaterial()->SetRenderQueue(RenderQueue::overlay);
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::red));
    // An opaque quad in front of both. The blended ones fail the depth test against it, so it
    // shows through every queue and sorting order set above.
    AddQuad("position: [0, 0, -5], scale: 2", "color: '#0000ff'");
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::blue));
}

TEST_F(GlDrawing, BatchesInterleavedKindsUnlessThatWouldShow) {
    const char* kinds[] = {"{mesh: sphere}", "{mesh: quad, material: {blend: Alpha}}",
                           "{mesh: quad, material: {blend: Additive}}"};
    // A grid of ten columns and nine rows, 2 units apart, with the three kinds taking turns and
    // each object a little farther away than the last. Drawn strictly by distance, the kind would
    // change at every object. As no two of them overlap on the screen, the order cannot be seen,
    // and each kind may go as one draw.
    for (int i = 0; i < 90; ++i) {
        auto& renderer = Spawn<Renderer>(std::string("components: {MeshRenderer: ") + kinds[i % 3] + "}");
        renderer.GetTransform().SetPosition(Vector3(i % 10 * 2 - 9, i / 10 * 2 - 9, i * 0.1f));
        renderer.GetMaterial()->SetColor({0, i / 90.0f, 0});
    }
    // The point probed is column 5 of row 4, which is i = 45, a sphere given a green of 45 / 90 =
    // 0.5. It shows at half of that. A neighbour's colour would differ by 1/90 for each step in i.
    EXPECT_THAT(At(Draw(), 1, -1), Shows(Color{0, 0.25f, 0})) << "each instance keeps its own colour";
    EXPECT_EQ(device->GetStatistics().drawCalls, 3);

    // These three do overlap, in the free strip above the grid, so here their order shows. From
    // back to front, red gives (1, 0, 0), added green makes (1, 1, 0), and half-transparent blue
    // leaves (0.5, 0.5, 0.5). Putting both Alpha quads into one draw would change that result, so
    // up to two more draws are allowed than before.
    AddQuad("position: [0, 9, 3], scale: 2", "blend: Alpha, color: '#ff0000'");
    AddQuad("position: [0, 9, 2], scale: 2", "blend: Additive, color: '#00ff00'");
    AddQuad("position: [0, 9, 1], scale: 2", "blend: Alpha, color: '#0000ff80'");
    EXPECT_THAT(At(Draw(), 0, 9), Shows(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_LE(device->GetStatistics().drawCalls, 5);
}

// A backdrop of the whole view at z 5, 20 units across, behind bars at its top and bottom, as on a menu; the view is
// 200 pixels across. Only an untextured rectangle of full alpha, upright on the screen and drawn later, covers it.
TEST_F(GlDrawing, ShadesNoneOfABackdropThatOpaqueRectanglesDrawnLaterCover) {
    // The test hands items to a DrawList directly and reads what the list decided, without
    // painting anything. Geometry, materials and picture are passed by address, so they are
    // declared before the loop and outlive each list.
    const auto unlit = Shader::Find("unlit");
    const auto backdrop = std::make_shared<Material>(Shader::Find("sprite"), BlendMode::Alpha);
    const auto bar = std::make_shared<Material>(unlit, BlendMode::Alpha);
    const auto solid = std::make_shared<Material>(unlit, BlendMode::Opaque);
    const Texture2D picture(2, 2);
    Geometry square;
    square.AddRectangle(-Vector2::one / 2, Vector2::one / 2, Vector2::zero, Vector2::one);
    struct Bar {
        Vector3 position, size;
        Color tint = Color::white;
        const Material* material = nullptr;
        bool isTextured = false;
        float turn = 0;
    };
    const Bar top{{0, 7.5f, 0}, {30, 5, 1}}, bottom{{0, -8, 0}, {20, 4, 1}};
    const struct {
        std::string what;
        std::vector<Bar> bars;
        // The part of the backdrop that must still be shaded, in pixels from the bottom left as x,
        // y, width and height. An empty rectangle means that it is hidden altogether, and no value
        // means that the batch is not restricted.
        std::optional<PixelRect> shown;
    } cases[] = {
        {"bars at the top and bottom", {top, bottom}, PixelRect{0, 40, 200, 110}},
        {"a bar over all of it", {{{0, 0, 0}, {21, 21, 1}}}, PixelRect{}},
        {"one at the side", {{{-7, 0, 0}, {6, 20, 1}}}, PixelRect{60, 0, 140, 200}},
        {"one that reaches across only part", {{{0, 7.5f, 0}, {10, 5, 1}}}, std::nullopt},
        {"one with alpha", {{top.position, top.size, {1, 1, 1, 0.99f}}}, std::nullopt},
        {"one with a picture", {{top.position, top.size, Color::white, nullptr, true}}, std::nullopt},
        {"one behind it", {{{0, 7.5f, 6}, top.size}}, std::nullopt},
        {"one turned", {{top.position, top.size, Color::white, nullptr, false, 30}}, std::nullopt},
        {"one drawn after something that writes depth", {{{0, 0, 9}, {1, 1, 1}, {}, solid.get()}, top}, std::nullopt},
    };
    for (const auto& [what, bars, shown] : cases) {
        DrawList list(unlit);
        list.Begin(View(*camera));
        const auto add = [&](const Material& material, const Texture* texture, Vector3 position, Vector3 size,
                             Color tint, float turn) {
            // The bounds are those of the rectangle before its turn. For the turned bar, the
            // matrix is thus what tells the list that it does not stand upright.
            list.Add({.geometry = &square,
                      .material = &material,
                      .texture = texture,
                      .matrix = Matrix4x4::TRS(position, Quaternion::Euler(0, 0, turn), size),
                      .tint = tint},
                     Bounds(position, size));
        };
        add(*backdrop, &picture, {0, 0, 5}, {20, 20, 1}, Color::white, 0);
        for (const Bar& each : bars) {
            add(each.material ? *each.material : *bar, each.isTextured ? &picture : nullptr, each.position, each.size,
                each.tint, each.turn);
        }
        // The batches are settled by Finish, and LeaveOutCovered then works on them for a target
        // of the given size in pixels, so the two go in this order.
        list.Finish();
        list.LeaveOutCovered(side, side);
        const auto batch = std::ranges::find(list.GetBatches(), backdrop.get(),
                                             [](const DrawList::Batch& each) { return each.style.material; });
        // Even a backdrop that is hidden completely keeps its batch, with an empty rectangle. This
        // stops the test before the iterator is read if the batch is gone.
        ASSERT_NE(batch, list.GetBatches().end()) << what;
        EXPECT_EQ(batch->shown, shown) << what;
    }
}

// A driver may give a deleted framebuffer's name to the next one made, whose depth then holds whatever its memory
// held: the clear of the old one's depth must not be taken for a clear of the new one's.
TEST_F(GlDrawing, AFramebufferUnderADeletedOnesNameHasItsDepthClearedBeforeItsFirstDraw) {
    GlObject color(GlObject::Kind::Renderbuffer), depth(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, side, side);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, side, side);
    const auto attach = [&](unsigned framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    };
    auto old = std::make_optional<GlObject>(GlObject::Kind::Framebuffer);
    // The surface keeps the framebuffer's bare name, which goes on being usable as a number after
    // the object that owned it is deleted below.
    const Surface surface{*old, {0, 0, side, side}};
    attach(surface.framebuffer);
    // This leaves the painter knowing that the depth under this name is clear, which is just the
    // knowledge that must not outlive the framebuffer.
    GlPainter::Clear(surface, Color::black, true);
    old.reset();
    // Binding a name that is not in use makes a framebuffer under it, as the driver that hands the name out again.
    attach(surface.framebuffer);
    // Fills the new framebuffer's depth with 0, the nearest value there is, by direct calls that
    // the painter does not see. Whatever is drawn against that depth fails its test. The clear
    // value is a setting of the whole context, so it goes back to 1 at once, or later clears would
    // use 0 too.
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);

    Geometry square;
    square.AddRectangle(-Vector2::one, Vector2::one, Vector2::zero, Vector2::one);
    const Material opaque(Shader::Find("unlit"));
    DrawList list(Shader::Find("unlit"));
    list.Begin(View(*camera));
    list.Add({.geometry = &square, .material = &opaque, .matrix = Matrix4x4::TRS({}, {}, Vector3::one * 4)});
    list.Finish();
    // The clear is only noted here and carried out with the draw that follows. If the painter took
    // the depth to be clear already, the square would fail the depth test and the blue of this
    // clear would be read back instead of white.
    GlPainter::ClearLater(surface, Color::blue, true);
    GlPainter().Draw(list, surface);

    std::array<std::uint8_t, 4> shown{};
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(side / 2, side / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    EXPECT_THAT(shown, testing::ElementsAre(255, 255, 255, 255));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GlDrawing, ABackdropUnderOpaqueBarsShowsOnlyBetweenThemAndIsLeftOutWhereTheyHideIt) {
    camera->backgroundColor = Color::black;
    const auto sprite = [&](const std::string& position, const std::string& size, const std::string& fields) {
        return &Spawn<SpriteRenderer>("{position: " + position + ", components: {SpriteRenderer: {sprite: {size: " +
                                      size + "}, " + fields + "}}}");
    };
    sprite("[0, 0, 5]", "[20, 20]", "color: '#ff000080', material: {shader: sprite, blend: Alpha}");
    auto* bar = sprite("[0, 7.5, 0]", "[20, 5]", "color: '#0000ff'");
    // The bar covers y from 5 to 10, so the probe at y 8 sees it, while the middle shows the
    // half-transparent red over black, which is 0.5. Backdrop and bar make two draws.
    const Texture2D drawn = Draw();
    EXPECT_THAT(At(drawn, 0, 8), Shows(Color::blue));
    EXPECT_THAT(At(drawn, 0, 0), Shows(Color{0.5f, 0, 0}));
    EXPECT_EQ(device->GetStatistics().drawCalls, 2);
    // The bar now spans x from -10.5 to 10.5 and y from -12.5 to 27.5, more than the whole view.
    // Nothing of the backdrop is left to see, so its draw has to go and one remains.
    bar->SetSize({21, 40});
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::blue));
    EXPECT_EQ(device->GetStatistics().drawCalls, 1) << "the backdrop is hidden";
}

TEST_F(GlDrawing, CullsBackFacesButNotMirroredObjects) {
    RenderSettings::ambientLight = Color::white;
    for (const std::string shader : {"unlit", "lit"}) {
        const float y = shader == "lit" ? 5 : -5;
        // A negative scale on one axis reverses the order in which the corners run on the screen,
        // which would make the front look like a back if culling did not allow for it. The second
        // quad is really turned round by 180 degrees, so it must vanish and leave the black
        // background. The two shaders use different heights because the first pair stays in the
        // scene.
        AddQuad(Text::Format("position: [-5, {0}, 0], scale: [-2, 2, 2]", y), "shader: " + shader);
        AddQuad(Text::Format("position: [5, {0}, 0], rotation: [0, 180, 0]", y), "shader: " + shader);
        const Texture2D picture = Draw();
        EXPECT_THAT(At(picture, -5, y), Shows(Color::white)) << shader;
        EXPECT_THAT(At(picture, 5, y), Shows(Color::black)) << shader;
    }
}

TEST_F(GlDrawing, LightsFlashesAndFogsAModel) {
    // A copy of the primitive, because its vertex colours are changed below and the primitive
    // itself is shared.
    const auto mesh = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Quad));
    const auto material = std::make_shared<Material>(Shader::Find("lit"));
    const auto shown = [&] {
        Graphics::DrawMesh(mesh, {}, material, 0);
        return At(Draw(), 0, 0);
    };
    material->SetColor(Color::red);
    material->SetFloat("specular", 0);
    material->SetColor("emissionColor", Color::blue.WithAlpha(0));
    Spawn("{rotation: [0, 60, 0], components: {Light: {intensity: 0.4}}}");
    // The light is turned 60 degrees away from the quad's facing, so it adds 0.4 * cos 60 = 0.2 to
    // an ambient of 0.5, and the red shows as 0.7. The emission colour is already set but does not
    // count until its keyword is enabled.
    EXPECT_THAT(shown(), Shows(Color{0.5f + 0.4f / 2, 0, 0}));

    // A vertex alpha of 0 marks the surface as giving its own light, so the full red shows
    // whatever the lamps do.
    mesh->SetColors(
        {Color::white.WithAlpha(0), Color::white.WithAlpha(0), Color::white.WithAlpha(0), Color::white.WithAlpha(0)});
    EXPECT_THAT(shown(), Shows(Color::red)) << "self-lit";
    material->EnableKeyword("EMISSION");
    EXPECT_THAT(shown(), Shows(Color::magenta));
    Spawn("components: {SceneLighting: {fog: true, fogColor: '#00ff00', fogStartDistance: 5, fogEndDistance: 25}}");
    // The quad is 10 units from the camera, and fog runs from 5 to 25, so its share is (10 - 5) /
    // (25 - 5) = 0.25. Magenta keeps three quarters of its red and blue and takes a quarter of the
    // fog's green.
    EXPECT_THAT(shown(), Shows(Color{0.75f, 0.25f, 0.75f}));
}

TEST_F(GlDrawing, ALitModelShinesOnlyAtFullDetail) {
    AddQuad("scale: 4", "shader: lit, color: '#ff0000', specular: 1, shininess: 1");
    Spawn("{rotation: [0, 60, 0], components: {Light: {intensity: 0.4}}}");
    // The model is pure red, so green can come only from the highlight. Under the lower detail
    // limit the highlight goes, and what remains is the same 0.5 + 0.2 of ambient and slanted
    // light as in a model without one.
    EXPECT_GT(At(Draw(), 0, 0).g, 0.2f);
    const Shared<Shader> lit = Shader::Find("lit");
    lit->maximumLOD = 900;
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color{0.5f + 0.4f / 2, 0, 0}));
    // The shader is found by name and shared, so the limit is set back for whatever finds it next.
    lit->maximumLOD = std::numeric_limits<int>::max();
}

TEST_F(GlDrawing, SmoothsEdgesAndLeavesNoDarkFringes) {
    camera->backgroundColor = Color::white;
    const auto dots = std::make_shared<Texture2D>(64, 64, TextureFormat::RGBA32, true);
    for (int i = 0; i < 64; ++i) dots->SetPixel(i, i * 7, Color::white);
    // The first placement enlarges the picture to about three screen pixels for each of its own.
    // The second squeezes its 64 pixels into 10, so that the smaller levels are used. In both,
    // white dots over white must stay invisible: if the colour of the clear pixels around them
    // leaked into the filtering, it would show as darker pixels.
    for (const char* placement : {"scale: 19", "scale: 1"}) {
        AddQuad(placement, "blend: Alpha").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(dots);
    }
    EXPECT_EQ(CountPixels(Draw(), Color::white), side * side);

    // Turned by 10 degrees, so that its edges cross the pixels at a slant. Without smoothing there
    // would be black and white pixels but no grey ones between them.
    AddQuad("rotation: [0, 0, 10], scale: 10", "color: '#000000'");
    EXPECT_GT(CountPixels(Draw(), Color::gray), 20);
}

TEST_F(GlDrawing, DrawsOnlyThePiecesOfAMeshThatAreInView) {
    // Three cubes in a row, one piece each; the last lies far out of view.
    const auto row = std::make_shared<Mesh>();
    List<Vector3> vertices;
    List<int> triangles;
    List<MeshPiece> pieces;
    const Mesh& cube = *Mesh::GetPrimitive(PrimitiveType::Cube);
    for (const float x : {-5.0f, 5.0f, 40.0f}) {
        // The copied triangles count their corners from the start of their own cube, so each
        // cube's are moved up by the number of vertices before it. The piece is recorded before
        // its triangles are added, so that Count is still the index at which they begin.
        const int base = vertices.Count();
        for (const Vector3 corner : cube.GetVertices()) vertices.push_back(corner * 2 + Vector3(x, 0, 0));
        pieces.push_back({triangles.Count(), 36, Bounds({x, 0, 0}, {2, 2, 2})});
        for (const int corner : cube.GetTriangles()) triangles.push_back(base + corner);
    }
    row->SetVertices(vertices);
    row->SetTriangles(triangles);
    AddQuad("scale: 1", "color: '#00ff00'").GetComponent<MeshRenderer>()->SetSharedMesh(row);

    // A cube has 36 corners in 12 triangles. Without pieces the mesh is drawn whole, 3 * 12 = 36
    // triangles. With them the cube at x 40 drops out, which leaves 24.
    const List<std::pair<List<MeshPiece>, int>> cases = {{{}, 36}, {pieces, 24}};
    for (const auto& [cut, drawn] : cases) {
        row->SetPieces(cut);
        const Texture2D picture = Draw();
        EXPECT_THAT(At(picture, -5, 0), Shows(Color::green));
        EXPECT_THAT(At(picture, 5, 0), Shows(Color::green));
        EXPECT_THAT(At(picture, 0, 0), Shows(Color::black));
        // The two in view lie next to each other in the mesh, and go as one draw.
        EXPECT_EQ(device->GetStatistics().drawCalls, 1);
        EXPECT_EQ(device->GetStatistics().triangles, drawn);
    }
}

// Few vertices go with the other small meshes' triangles, of which no stretch can be picked out.
TEST_F(GlDrawing, ASmallMeshCutIntoPiecesIsDrawnWhole) {
    const auto pair = std::make_shared<Mesh>();
    List<Vector3> vertices;
    List<int> triangles;
    List<MeshPiece> pieces;
    const Mesh& quad = *Mesh::GetPrimitive(PrimitiveType::Quad);
    for (const float x : {-5.0f, 5.0f}) {
        const int base = vertices.Count();
        for (const Vector3 corner : quad.GetVertices()) vertices.push_back(corner * 4 + Vector3(x, 0, 0));
        pieces.push_back({triangles.Count(), quad.GetTriangles().Count(), Bounds({x, 0, 0}, {4, 4, 0})});
        for (const int corner : quad.GetTriangles()) triangles.push_back(base + corner);
    }
    pair->SetVertices(vertices);
    pair->SetTriangles(triangles);
    pair->SetPieces(pieces);
    // Both quads lie in view, so this checks that nothing is lost by cutting: each must show on
    // its side, and the gap between them must stay empty.
    AddQuad("scale: 1", "color: '#00ff00'").GetComponent<MeshRenderer>()->SetSharedMesh(pair);

    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 0, 0), Shows(Color::black));
}

TEST_F(GlDrawing, APictureFromAFileLeavesMemoryOnceDrawnAndIsReadAgainWhenAsked) {
    Texture2D source(2, 1);
    source.SetPixel(0, 0, Color::green);
    source.SetPixel(1, 0, Color::red);
    WriteAsset("textures/probe.png", source.EncodeToPNG());
    const Shared<Texture> loaded = Resources::Load<Texture>("probe");
    // A reference into the object that loaded keeps alive. The cast throws if the resource is not
    // a Texture2D, which ends the test there.
    auto& picture = dynamic_cast<Texture2D&>(*loaded);
    picture.filterMode = FilterMode::Point;
    const auto made = std::make_shared<Texture2D>(2, 1);
    made->SetPixel(0, 0, Color::blue);
    AddQuad("position: [-5, 0, 0], scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(loaded);
    AddQuad("position: [5, 0, 0], scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(made);

    // The quad spans x from -9 to -1, so -7 falls on the first of the two pixels. After this draw
    // the device has its copy, and the pixels that can be read again from the file are let go.
    EXPECT_THAT(At(Draw(), -7, 0), Shows(Color::green));
    EXPECT_FALSE(picture.HasPixelsInMemory());
    EXPECT_TRUE(made->HasPixelsInMemory()) << "nothing else holds the pixels of a texture made in code";
    // The pixels are no longer in memory here, so asking for one has to bring them back from the
    // file.
    EXPECT_EQ(picture.GetPixel(1, 0), Color::red);

    // Once changed, it no longer matches its file and keeps its pixels.
    picture.SetPixel(0, 0, Color::blue);
    picture.Apply();
    EXPECT_THAT(At(Draw(), -7, 0), Shows(Color::blue));
    EXPECT_TRUE(picture.HasPixelsInMemory());
    // Reading the file again would undo the change to blue, so even the call that lets go of all
    // file pixels must leave these alone.
    Texture2D::ReleaseAllFilePixels();
    EXPECT_TRUE(picture.HasPixelsInMemory());
}

TEST_F(GlDrawing, APictureThatChangesSizeOnceDrawnShowsItsNewPixels) {
    const auto picture = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, true);
    picture->SetPixels({Color::green, Color::green});
    AddQuad("scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(picture);
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::green));

    // Another width, another height and another number of levels than the device's copy was made
    // with, so new pixels cannot simply be written over the old storage. Drawing once before the
    // change matters, since otherwise there would be no old copy to outgrow.
    Texture2D larger(5, 3);
    larger.SetPixels(List<Color>(15, Color::red));
    ASSERT_TRUE(picture->LoadImage(larger.EncodeToPNG()));
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::red));
}

TEST_F(GlDrawing, TheTextureLimitLeavesOutTheLargestLevelsOfLargePicturesThatHaveSmallerOnes) {
    // Columns of red and blue by turns, drawn larger than the screen: their next level is purple throughout.
    const auto stripes = [](int width, bool mipMaps) {
        auto picture = std::make_shared<Texture2D>(width, 1, TextureFormat::RGBA32, mipMaps);
        for (int x = 0; x < width; ++x) picture->SetPixel(x, 0, x % 2 == 0 ? Color::red : Color::blue);
        picture->filterMode = FilterMode::Point;
        return picture;
    };
    const struct {
        Shared<Texture2D> picture;
        bool isHalved;
    } cases[] = {{stripes(512, true), true}, {stripes(512, false), false}, {stripes(64, true), false}};
    QualitySettings::masterTextureLimit = 1;
    for (const auto& [picture, isHalved] : cases) {
        // At 80 units the quad is four times as wide as the view, so every pixel of the picture
        // lies on it and the count for a halved one must be the full side * side.
        GameObject& quad = AddQuad("scale: 80", "");
        quad.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(picture);
        const int purple = CountPixels(Draw(), {0.5f, 0, 0.5f});
        EXPECT_EQ(purple, isHalved ? side * side : 0) << picture->GetWidth() << " " << picture->HasMipMaps();
        quad.SetActive(false);
    }
    QualitySettings::masterTextureLimit = 0;
}

TEST_F(GlDrawing, APictureFadedOutIsWithTheDriverBeforeItFadesIn) {
    Texture2D source(1, 1);
    source.SetPixel(0, 0, Color::green);
    WriteAsset("textures/probe.png", source.EncodeToPNG());
    const auto picture = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("probe"));
    ASSERT_TRUE(picture);
    GameObject& quad = AddQuad("scale: 8", "color: '#ffffff00', blend: Alpha, shader: sprite");
    const Shared<Material> material = quad.GetComponent<Renderer>()->GetMaterial();
    material->SetMainTexture(picture);
    // With alpha 0 nothing is drawn, but the frame must still send the picture to the device.
    // Reading and decoding the file would otherwise fall into the first frame of the fade, where
    // it would be seen as a hitch.
    Draw();
    EXPECT_EQ(device->GetStatistics().drawCalls, 0);
    EXPECT_TRUE(picture->GetGpuResource());
    EXPECT_FALSE(picture->HasPixelsInMemory());

    FirstUse::Enable();
    // Empties the tally, so that what is taken after the next draw belongs to that draw alone.
    FirstUse::Take();
    material->SetColor(Color::white);
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::green));
    EXPECT_EQ(FirstUse::Take().counts[int(FirstUse::Kind::Picture)], 0) << "decoded again as it fades in";
}

TEST_F(GlDrawing, AModelFromAFileLeavesMemoryOnceDrawnButAMeshMadeInCodeDoesNot) {
    const Shared<Mesh> model = Resources::LoadAll<Mesh>("").front();
    const auto made = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Quad));
    // A copy taken before the first draw, while the model's data has not yet been let go. At the
    // end it is compared with what GetVertices returns after the data had left memory, which shows
    // that the model is read again in full.
    const List<Vector3> vertices = model->GetVertices();
    auto& modelRenderer = Spawn<MeshRenderer>("{position: [-5, 0, 0], components: {MeshRenderer: {}}}");
    modelRenderer.SetSharedMesh(model);
    AddQuad("position: [5, 0, 0], scale: 8", "color: '#00ff00'").GetComponent<MeshRenderer>()->SetSharedMesh(made);

    EXPECT_THAT(At(Draw(), 5, 0), Shows(Color::green));
    EXPECT_FALSE(model->HasDataInMemory());
    EXPECT_TRUE(made->HasDataInMemory());
    EXPECT_THAT(model->GetVertices(), testing::ContainerEq(vertices));
}

TEST_F(GlDrawing, PicturesThatAreNotDrawnYetLeaveMemoryWhenAllAreLetGo) {
    Texture2D source(3, 2);
    // Six different colours, so that pixels read in the wrong order or from the wrong row would
    // not compare equal.
    for (int i = 0; i < 6; ++i) source.SetPixel(i % 3, i / 3, Color(i / 5.0f, 1 - i / 5.0f, 0.5f, 1));
    WriteAsset("textures/unseen.png", source.EncodeToPNG());
    WriteAsset("textures/seen.png", source.EncodeToPNG());
    const auto unseen = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("unseen"));
    const auto seen = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("seen"));
    ASSERT_TRUE(unseen && seen);
    EXPECT_EQ(unseen->GetWidth(), 3);
    EXPECT_TRUE(unseen->HasPixelsInMemory()) << "a picture is decoded ahead of its first drawing";
    EXPECT_THAT(seen->GetPixels(), testing::ContainerEq(source.GetPixels()));
    AddQuad("scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(seen);
    Draw();

    Texture2D::ReleaseAllFilePixels();
    EXPECT_FALSE(unseen->HasPixelsInMemory());
    EXPECT_FALSE(seen->HasPixelsInMemory());
    // The next scene's first frame draws what its active renderers show and was never drawn, so that is decoded
    // ahead again; what nothing shows waits until something does.
    Texture2D::DecodeUndrawnAhead();
    // Neither picture is shown by an undrawn renderer at this point: nothing uses the first one,
    // and the second has already been drawn, so the device holds it.
    EXPECT_FALSE(unseen->HasPixelsInMemory());
    GameObject& panel = AddQuad("position: [5, 0, 0], scale: 8", "");
    panel.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(unseen);
    Texture2D::DecodeUndrawnAhead();
    EXPECT_TRUE(unseen->HasPixelsInMemory());
    EXPECT_FALSE(seen->HasPixelsInMemory());
    EXPECT_THAT(unseen->GetPixels(), testing::ContainerEq(source.GetPixels()));
}

TEST_F(GlDrawing, LargePicturesAreDecodedAgainOnlyWhenSomethingActiveShowsThem) {
    // Past a million pixels, which is the map's size.
    Texture2D source(1100, 1000);
    for (int y = 0; y < source.GetHeight(); ++y) {
        for (int x = 0; x < source.GetWidth(); ++x) source.SetPixel(x, y, Color::green);
    }
    WriteAsset("textures/shown.png", source.EncodeToPNG());
    WriteAsset("textures/hidden.png", source.EncodeToPNG());
    const auto shown = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("shown"));
    const auto hidden = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("hidden"));
    ASSERT_TRUE(shown && hidden);
    AddQuad("position: [-5, 0, 0], scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(shown);
    GameObject& screen = AddQuad("position: [5, 0, 0], scale: 8", "");
    screen.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(hidden);
    screen.SetActive(false);

    // Loading may have decoded both pictures already. Letting everything go first makes sure that
    // what is in memory after the next call was put there by it.
    Texture2D::ReleaseAllFilePixels();
    Texture2D::DecodeUndrawnAhead();
    EXPECT_TRUE(shown->HasPixelsInMemory());
    EXPECT_FALSE(hidden->HasPixelsInMemory());

    // A screen that the scene's scripts open as they start is seen as the next frame begins to draw. What was decoded
    // ahead for screens that did not open goes then.
    WriteAsset("textures/icon.png", Texture2D(4, 4).EncodeToPNG());
    WriteAsset("textures/detail.png", Texture2D(4, 4).EncodeToPNG());
    const auto icon = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("icon"));
    const auto detail = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("detail"));
    // The icon must be decoded at this point, or finding it gone further down would prove nothing.
    ASSERT_TRUE(icon && icon->HasPixelsInMemory() && detail);
    screen.GetComponent<Renderer>()->GetMaterial()->SetTexture("detail", detail);
    screen.SetActive(true);
    Texture2D::DecodeShownAhead();
    EXPECT_TRUE(hidden->GetGpuResource()) << "a large picture goes to the device before the frame draws";
    EXPECT_FALSE(icon->HasPixelsInMemory());
    EXPECT_TRUE(detail->HasPixelsInMemory()) << "a material's other textures are shown too";
    // The second call to DecodeShownAhead comes without a new scene build in between, so it must
    // do nothing, although the material still shows the detail picture.
    Texture2D::ReleaseAllFilePixels();
    Texture2D::DecodeShownAhead();
    EXPECT_FALSE(detail->HasPixelsInMemory()) << "only once after a scene build";

    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::green)) << "what was left undecoded is read when first drawn";
}

// Two large pictures decoded at once would both wait for the first frame beside the driver's copy of the first drawn.
TEST_F(GlDrawing, LargePicturesAreDecodedAheadOneAtATimeEachBesideTheDevicesCopyOfTheOneBefore) {
    Texture2D source(1100, 1000);
    for (int y = 0; y < source.GetHeight(); ++y) {
        for (int x = 0; x < source.GetWidth(); ++x) source.SetPixel(x, y, Color::green);
    }
    List<Shared<Texture2D>> pictures;
    for (const float x : {-5.0f, 5.0f}) {
        const std::string name = x < 0 ? "west" : "east";
        WriteAsset("textures/" + name + ".png", source.EncodeToPNG());
        pictures.push_back(std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>(name)));
        ASSERT_TRUE(pictures.back());
        AddQuad(Text::Format("position: [{}, 0, 0], scale: 8", x), "")
            .GetComponent<Renderer>()
            ->GetMaterial()
            ->SetMainTexture(pictures.back());
    }

    Texture2D::DecodeUndrawnAhead();
    // Exactly one of the two is decoded. Which one it is does not matter, so the test compares
    // them with each other instead of naming one.
    EXPECT_NE(pictures[0]->HasPixelsInMemory(), pictures[1]->HasPixelsInMemory());
    // As the next frame begins to draw, the one decoded goes to the device, and then the other.
    Texture2D::DecodeShownAhead();
    // By now both have been sent to the device without any Draw, and neither keeps its pixels
    // beside that copy.
    for (const Shared<Texture2D>& picture : pictures) {
        EXPECT_TRUE(picture->GetGpuResource());
        EXPECT_FALSE(picture->HasPixelsInMemory());
    }

    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color::green));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::green));
    EXPECT_TRUE(pictures[0]->GetGpuResource() && pictures[1]->GetGpuResource());
}

TEST_F(GlDrawing, LargePicturesThatNothingShowsLeaveTheDriverAndComeBackWhenShownAgain) {
    Texture2D source(1100, 1000);
    for (int y = 0; y < source.GetHeight(); ++y) {
        for (int x = 0; x < source.GetWidth(); ++x) source.SetPixel(x, y, Color::green);
    }
    WriteAsset("textures/kept.png", source.EncodeToPNG());
    WriteAsset("textures/left.png", source.EncodeToPNG());
    WriteAsset("textures/small.png", Texture2D(4, 4).EncodeToPNG());
    const auto kept = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("kept"));
    const auto left = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("left"));
    const auto small = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("small"));
    ASSERT_TRUE(kept && left && small);
    AddQuad("position: [-5, 0, 0], scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(kept);
    GameObject& map = AddQuad("position: [5, 0, 0], scale: 8", "");
    map.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(left);
    GameObject& icon = AddQuad("position: [0, 5, 0], scale: 1", "");
    icon.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(small);
    Draw();

    map.SetActive(false);
    icon.SetActive(false);
    // Both the large picture and the small one have lost their only active user here, so the
    // difference between them comes from their size. The first large one stays because its quad is
    // still active.
    Texture2D::ForgetUnshownLarge();
    EXPECT_TRUE(kept->GetGpuResource());
    EXPECT_FALSE(left->GetGpuResource());
    EXPECT_FALSE(left->HasPixelsInMemory());
    EXPECT_TRUE(small->GetGpuResource()) << "small pictures stay, since screens opened in play show them";

    map.SetActive(true);
    // Nothing but showing the quad again is needed: the draw reads the file and makes the device's
    // copy anew.
    EXPECT_THAT(At(Draw(), 5, 0), Shows(Color::green));
    EXPECT_TRUE(left->GetGpuResource());
}

// A flight left for the map stays under it with its cameras off: what only the flight draws leaves the device before
// the map's large pictures come, and is sent again once a camera draws it.
TEST_F(GlDrawing, WhatNoCameraDrawsLeavesTheDeviceBeforeAMenusLargePictureAndComesBackWhenDrawn) {
    constexpr int menuLayer = 5;
    Texture2D large(1100, 1000);
    WriteAsset("textures/chart.png", large.EncodeToPNG());
    for (const char* name : {"ground", "both"}) {
        Texture2D green(4, 4);
        for (int i = 0; i < 16; ++i) green.SetPixel(i % 4, i / 4, Color::green);
        WriteAsset(std::string("textures/") + name + ".png", green.EncodeToPNG());
    }
    const auto ground = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("ground"));
    const auto both = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("both"));
    const auto chart = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("chart"));
    ASSERT_TRUE(ground && both && chart);
    camera->cullingMask = LayerMask::Of(0);
    Camera& menuCamera = AddCamera("depth: 1");
    menuCamera.cullingMask = LayerMask::Of(menuLayer);
    // It clears the screen before it draws.
    menuCamera.SetEnabled(false);
    // The cube and its picture are seen by the scenery camera alone. The second picture is used
    // twice, by a quad in the scenery and by a button on the menu's layer, so it must survive the
    // change of cameras.
    GameObject& model = Spawn("{position: [-5, 0, 0], scale: 8, components: {MeshRenderer: {mesh: cube}}}");
    model.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(ground);
    AddQuad("position: [5, 0, 0], scale: 8", "").GetComponent<Renderer>()->GetMaterial()->SetMainTexture(both);
    GameObject& menu = Spawn("{components: {SpriteRenderer: {}}}");
    menu.SetLayer(menuLayer);
    menu.SetActive(false);
    menu.GetComponent<SpriteRenderer>()->SetSprite(std::make_shared<Sprite>(chart));
    GameObject& button = AddQuad("position: [0, 8, 0]", "");
    button.SetLayer(menuLayer);
    button.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(both);
    const Mesh& cube = *model.GetComponent<MeshRenderer>()->GetSharedMesh();
    // The cube's colour depends on its lighting, so it is recorded here and compared at the end
    // instead of being worked out.
    const Color scenery = At(Draw(), -5, 0);
    ASSERT_TRUE(cube.GetGpuResource() && ground->GetGpuResource() && both->GetGpuResource());
    RenderTexture::PrepareTemporary(side, side);
    // The pointer is kept after the target has gone back to the pool, so that the test can still
    // ask whether the device holds it.
    const Shared<RenderTexture> pooled = RenderTexture::GetTemporary(side, side);
    RenderTexture::ReleaseTemporary(pooled);
    // One target is created by hand and no camera draws into it. The other belongs to a camera
    // that stays enabled until the end. Being drawn into is the difference that decides which of
    // them keeps its memory.
    const auto offTarget = std::make_shared<RenderTexture>(side, side);
    const auto drawnTarget = std::make_shared<RenderTexture>(side, side);
    Camera& mirror = AddCamera("depth: 2");
    mirror.cullingMask = LayerMask::Of(menuLayer);
    mirror.targetTexture = drawnTarget;
    offTarget->Create();
    Draw();
    ASSERT_TRUE(pooled->GetGpuResource() && offTarget->GetGpuResource() && drawnTarget->GetGpuResource());

    camera->SetEnabled(false);
    menuCamera.SetEnabled(true);
    menu.SetActive(true);
    // This frame is the first in which the large chart is to be shown, and that is what sets off
    // the clearing out. Everything that only the disabled camera drew has to be gone after it.
    Draw();
    EXPECT_TRUE(chart->GetGpuResource());
    EXPECT_FALSE(cube.GetGpuResource());
    EXPECT_FALSE(ground->GetGpuResource());
    EXPECT_TRUE(both->GetGpuResource()) << "what the menu draws too stays";
    EXPECT_FALSE(pooled->GetGpuResource()) << "an image effect's target left in the pool";
    EXPECT_FALSE(offTarget->GetGpuResource()) << "a target no camera draws into now";
    EXPECT_TRUE(drawnTarget->GetGpuResource());

    menuCamera.SetEnabled(false);
    camera->SetEnabled(true);
    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(scenery));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color::green));
    EXPECT_TRUE(cube.GetGpuResource() && ground->GetGpuResource());
}

// The driver would hold the picture it last drew with until it next draws, and free a deleted one on its own thread.
TEST_F(GlDrawing, ALargePictureLetGoLeavesTheDriversMemoryBeforeTheNextFrame) {
    if (isAddressSanitized)
        GTEST_SKIP() << "a sanitized build keeps freed blocks aside, so resident memory never falls";
    // Hides the fixture's value of the same name: in this test it is the side of the picture, not
    // that of the screen.
    constexpr int side = 1400;
    WriteAsset("textures/sea.png", Texture2D(side, side).EncodeToPNG());
    const auto sea = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>("sea"));
    ASSERT_TRUE(sea);
    GameObject& map = AddQuad("scale: 8", "");
    map.GetComponent<Renderer>()->GetMaterial()->SetMainTexture(sea);
    Draw();

    map.SetActive(false);
    // Read after the map is hidden and directly before the call, so the difference covers the
    // letting go itself. No frame is drawn in between, because waiting for one is what must not be
    // necessary.
    const long before = ResidentBytes();
    Texture2D::ForgetUnshownLarge();
    // 1400 * 1400 pixels of 4 bytes are 7840000 bytes. The measurement counts on the driver
    // keeping its textures in this process's memory.
    constexpr long topLevelBytes = long{side} * side * 4;
    EXPECT_LT(ResidentBytes(), before - topLevelBytes);
}

// The driver's copy of a large picture is made from its file a few rows at a time, so that its pixels never wait whole
// beside it; where the texture limit leaves its largest level out, they are never whole at all.
TEST_F(GlDrawing, ALargePictureReachesTheDriverFromItsFileAFewRowsAtATime) {
    if (isAddressSanitized)
        GTEST_SKIP() << "a sanitized build keeps freed blocks aside, so resident memory never falls";
    constexpr int pictureSide = 1400;
    constexpr long largestBytes = long{pictureSide} * pictureSide * 4;
    {
        // In a scope of its own, so that the uncompressed picture is freed before anything is
        // measured. The rows are stored from the bottom up, so the second half of the bytes is the
        // upper half of the picture: red above, blue below.
        Texture2D halves(pictureSide, pictureSide);
        const std::span<std::uint8_t> bytes = halves.GetBytes();
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            const bool isTop = i >= bytes.size() / 2;
            bytes[i] = isTop ? 255 : 0;
            bytes[i + 2] = isTop ? 0 : 255;
            bytes[i + 3] = 255;
        }
        WriteAsset("textures/whole.png", halves.EncodeToPNG());
        WriteAsset("textures/limited.png", halves.EncodeToPNG());
    }
    const struct {
        const char* name;
        bool mipMaps;
        int textureLimit;
        double mostOfLargest;
    } cases[] = {{"whole", false, 0, 1.5}, {"limited", true, 1, 0.9}};
    for (const auto& [name, mipMaps, textureLimit, mostOfLargest] : cases) {
        const auto picture = std::dynamic_pointer_cast<Texture2D>(Resources::Load<Texture>(name));
        ASSERT_TRUE(picture);
        picture->SetMipMaps(mipMaps);
        QualitySettings::masterTextureLimit = textureLimit;
        GameObject& quad = AddQuad("scale: 16", "");
        const Shared<Material> material = quad.GetComponent<Renderer>()->GetMaterial();
        // What a first frame makes, the driver's programs among them.
        Draw();
        material->SetMainTexture(picture);
        ForgetPeak();
        // Taken after the frame above has paid for its programs and buffers and after the peak has
        // been reset. The growth measured next is then that of the picture.
        const long before = ResidentBytes();
        const Texture2D drawn = Draw();
        EXPECT_LT(PeakResidentBytes() - before, mostOfLargest * largestBytes) << name;
        // The two probes make sure that the rows arrive in the right order, as pieces put in the
        // wrong place would not change the memory figures.
        EXPECT_THAT(At(drawn, 0, 4), Shows(Color::red)) << name;
        EXPECT_THAT(At(drawn, 0, -4), Shows(Color::blue)) << name;
        quad.SetActive(false);
    }
    QualitySettings::masterTextureLimit = 0;
}

// Its own copy into a pixel apart is not the game's draw, but a draw of the game's made before it still counts.
TEST_F(GlDrawing, LettingPicturesGoNeitherCountsNorDropsTheFramesDraws) {
    AddQuad("scale: 4", "");
    Draw();
    const int drawCalls = device->GetStatistics().drawCalls;
    {
        // Brought onto the device and destroyed at the end of this scope, so that there is
        // something for ReleaseForgotten to let go.
        const RenderTexture letGo(4, 4);
        device->Prepare(letGo);
    }
    RenderTexture target(4, 4);
    // The game's own draw, made outside a frame. It has to appear in the next frame's count, while
    // the device's work in ReleaseForgotten must not, so the total is the earlier one plus exactly
    // 1.
    Graphics::Blit(*Texture2D::GetWhite(), &target);
    device->ReleaseForgotten();
    Draw();
    EXPECT_EQ(device->GetStatistics().drawCalls, drawCalls + 1);
}

TEST_F(GlDrawing, ABarIsAClampedTextureOffsetAlongItsQuad) {
    const auto fill = std::make_shared<Texture2D>(2, 1);
    fill->SetPixel(0, 0, Color::green);
    fill->SetPixel(1, 0, Color::red);
    fill->filterMode = FilterMode::Point;
    fill->wrapMode = TextureWrapMode::Clamp;
    const Shared<Material> material = AddQuad("scale: 16", "").GetComponent<Renderer>()->GetMaterial();
    material->SetMainTexture(fill);

    for (const float fullness : {0.25f, 0.75f}) {
        // The picture changes from green to red at u 0.5, and the offset moves that point to where
        // u equals the fullness. At 0.25 the offset is 0.25 and the edge lies at -8 + 16 * 0.25 =
        // -4. The right end then reads up to u 1.25, which clamping keeps red and repeating would
        // turn green again.
        material->SetMainTextureOffset({0.5f - fullness, 0});
        const Texture2D picture = Draw();
        const float edge = -8 + 16 * fullness;
        EXPECT_THAT(At(picture, -7.5f, 0), Shows(Color::green)) << fullness;
        EXPECT_THAT(At(picture, edge - 0.5f, 0), Shows(Color::green)) << fullness;
        EXPECT_THAT(At(picture, edge + 0.5f, 0), Shows(Color::red)) << fullness;
        EXPECT_THAT(At(picture, 7.5f, 0), Shows(Color::red)) << fullness;
    }
}

TEST_F(GlDrawing, AMaterialMaySampleAnyOfItsPicturesFromItsFullSizeAlone) {
    // Fine checks drawn far smaller than their own pixels: a smaller level evens them out to grey, while the full
    // size alone gives back whichever checks the pixels fall on.
    const auto checks = std::make_shared<Texture2D>(64, 64, TextureFormat::RGBA32, true);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) checks->SetPixel(x, y, (x + y) % 2 ? Color::white : Color::black);
    }
    // This shader repeats its picture by itself, 16 times across, as the texture scale below does
    // for the standard one. Both then put 64 * 16 = 1024 checks on 160 screen pixels, more than
    // six to a pixel.
    WriteAsset("shaders/probe.glsl", R"(#include "flat_vertex.inc"
uniform sampler2D detailTexture;
#ifdef FRAGMENT
void main() { fragmentColor = texture(detailTexture, uv * 16.0); }
#endif)");
    const std::pair<std::string, std::string> shaderAndPicture[] = {{"standard", "mainTexture"},
                                                                    {"probe", "detailTexture"}};
    for (const auto& [shader, texture] : shaderAndPicture) {
        GameObject& quad = AddQuad("scale: 16", "shader: " + shader);
        const Shared<Material> material = quad.GetComponent<Renderer>()->GetMaterial();
        material->SetTexture(texture, checks);
        material->SetTextureScale(texture, {16, 16});
        // The difference between the lightest and the darkest of a row of samples. Evened-out
        // checks are about the same grey everywhere, so it is near 0. Single checks picked by the
        // pixels differ widely.
        const auto spread = [&] {
            const Texture2D picture = Draw();
            float least = 1, most = 0;
            for (float x = -7.5f; x < 8; x += 0.25f) {
                least = std::min(least, At(picture, x, 0.1f).r);
                most = std::max(most, At(picture, x, 0.1f).r);
            }
            return most - least;
        };
        EXPECT_LT(spread(), 0.1f) << texture;
        material->SetFloat(FullSizePropertyOf(texture), 1);
        EXPECT_GT(spread(), 0.3f) << texture;
        // The setting must work in both directions: a sampler left at the full size after the
        // value returns to 0 would fail here.
        material->SetFloat(FullSizePropertyOf(texture), 0);
        EXPECT_LT(spread(), 0.1f) << texture;
        DestroyImmediate(&quad);
    }
    EXPECT_EQ(FullSizePropertyOf(Material::mainTextureProperty), fullSizeMainTextureProperty);
}

TEST_F(GlDrawing, AMaterialMayTakeTheNearestPixelsOfAPictureAtItsFullSize) {
    // Black beside white, drawn far larger than its pixels: blended, the pixels between them are grey.
    const auto halves = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, true);
    halves->SetPixel(0, 0, Color::black);
    halves->SetPixel(1, 0, Color::white);
    GameObject& quad = AddQuad("scale: 16", "shader: standard");
    const Shared<Material> material = quad.GetComponent<Renderer>()->GetMaterial();
    material->SetTexture(Material::mainTextureProperty, halves);
    const auto greys = [&] {
        const Texture2D picture = Draw();
        int count = 0;
        // Counts the samples that are neither nearly black nor nearly white. Blending runs between
        // the centres of the two pixels, at x -4 and 4, so about 25 of the 48 samples are grey.
        // With the nearest pixel the change is sudden and none is.
        for (float x = -6; x < 6; x += 0.25f) count += At(picture, x, 0).r > 0.1f && At(picture, x, 0).r < 0.9f;
        return count;
    };
    for (const float fullSize : {0.0f, fullSizeBilinear}) {
        material->SetFloat(fullSizeMainTextureProperty, fullSize);
        EXPECT_GT(greys(), 10) << fullSize;
    }
    material->SetFloat(fullSizeMainTextureProperty, fullSizeNearest);
    EXPECT_EQ(greys(), 0);
}

TEST_F(GlDrawing, DrawsTextInItsColourInsideItsOutline) {
    WriteAsset("fonts/probe.yaml", "{weight: 700, outlineWidth: 0.1, outlineColor: '#0000ff'}");
    Spawn("components: {TextMesh: {text: H, font: probe, characterSize: 8, color: '#ff0000'}}");
    const Texture2D picture = Draw();

    std::string crossed;
    // Walks across the letter above its crossbar and notes each change of colour once. Pixels on a
    // blended edge match no letter and give 0, so they are passed over. The two stems of the H
    // then read as outline, fill, outline, with background before, between and after them.
    for (float x = -9; x < 9; x += 0.1f) {
        const Color color = At(picture, x, 3);
        const char seen = color.r > 0.9f ? 'r' : color.b > 0.9f ? 'b' : color.r + color.b < 0.1f ? '.' : 0;
        if (seen && !crossed.ends_with(seen)) crossed += seen;
    }
    EXPECT_EQ(crossed, ".brb.brb.");
}

TEST_F(GlDrawing, UniformsComeFromTheMaterialElseTheGlobalsElseTheirDefault) {
    WriteAsset("shaders/probe.glsl", R"(#include "flat_vertex.inc"
uniform vec3 shade = vec3(1, 0, 0);
uniform bool HALF;
#ifdef FRAGMENT
void main() { fragmentColor = vec4(HALF ? shade * 0.5 : shade, 1); }
#endif)");
    AddQuad("position: [-5, 0, 0]", "shader: probe");
    AddQuad("position: [5, 0, 0]", "shader: probe, shade: [0, 0, 1]");
    EXPECT_TRUE(Shader::Find("probe")->HasUniform("shade"));
    // Neither the material on the left nor the globals set the value yet, so the default written
    // in the shader itself is used.
    EXPECT_THAT(At(Draw(), -5, 0), Shows(Color::red));

    // The global value replaces the default on the left but not the material's own blue on the
    // right. The keyword reaches both as a true uniform and halves each of them.
    Shader::GetGlobals().SetColor("shade", Color::green);
    Shader::EnableKeyword("HALF");
    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, -5, 0), Shows(Color{0, 0.5f, 0}));
    EXPECT_THAT(At(picture, 5, 0), Shows(Color{0, 0, 0.5f}));
}

TEST_F(GlDrawing, ShadersTimesStayPreciseAMonthIntoTheSession) {
    WriteAsset("shaders/probe.glsl", R"(#include "flat_vertex.inc"
#ifdef FRAGMENT
void main() { fragmentColor = vec4(fract(time * 4.0), fract(unscaledTime * 4.0), 0, 1); }
#endif)");
    // At 2592000 seconds, neighbouring float values are 0.25 apart. Four times such a time is a
    // whole number, so its fraction would stay at 0 and the picture would stand still.
    constexpr double month = 30 * 24 * 60 * 60;
    Time::StartAt(month);
    AddCamera();
    AddQuad("scale: 20", "shader: probe");
    for (const int frames : {5, 1, 2}) {
        RunFrames(frames);
        const Texture2D picture = Draw();
        // The month is subtracted while the time is still a double. It is a whole number of
        // seconds and so of quarter-second cycles, and taking it away leaves the fraction as it
        // was.
        const auto cycle = static_cast<float>(std::fmod(4 * (Time::GetPreciseTime() - month), 1.0));
        EXPECT_THAT(At(picture, 0, 0), Shows(Color{cycle, cycle, 0})) << Time::GetFrameCount() << " frames";
    }
}

TEST_F(GlDrawing, FixedKeywordsSwitchAsUniformOnesDoAndKeepTheirLines) {
    WriteAsset("shaders/probe.glsl", R"(#include "flat_vertex.inc"
#pragma fixed HALF RED
uniform bool HALF;
uniform bool RED;
#ifdef FRAGMENT
void main() { fragmentColor = vec4((RED ? vec3(1, 0, 0) : vec3(0, 0, 1)) * (HALF ? 0.5 : 1.0), 1); }
#endif)");
    AddQuad("position: [-5, 0, 0]", "shader: probe");
    // One quad keeps its material plain and the other gets the keyword, so two variants of the
    // same shader have to be in use within a single picture.
    const Shared<Material> red =
        AddQuad("position: [5, 0, 0]", "shader: probe").GetComponent<Renderer>()->GetMaterial();
    red->EnableKeyword("RED");
    const auto expect = [&](Color left, Color right) {
        const Texture2D picture = Draw();
        EXPECT_THAT(At(picture, -5, 0), Shows(left));
        EXPECT_THAT(At(picture, 5, 0), Shows(right));
    };
    expect(Color::blue, Color::red);
    Shader::EnableKeyword("HALF");
    expect({0, 0, 0.5f}, {0.5f, 0, 0});
    // Both keywords are switched off again, one globally and one on the material, and the shader
    // must return to its first variant rather than stay with the last.
    Shader::DisableKeyword("HALF");
    red->DisableKeyword("RED");
    expect(Color::blue, Color::blue);

    // The undeclared name stands in the fourth line. The message must say 4, although an include
    // and the fixed keyword come before it and could shift the compiler's own count.
    WriteAsset("shaders/broken.glsl",
               "#include \"flat_vertex.inc\"\n#pragma fixed ON\nuniform bool ON;\n"
               "float f() { return ON ? nothing : 0.0; }\n");
    AddQuad("position: [0, 5, 0]", "shader: broken");
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("shaders/broken.glsl:4:")));
}

// A material is warmed up in the frame after it is read, before anything shows it: then neither a small shape, streamed
// with the frame's others, nor a larger mesh, drawn as instances, has the driver build a program or finish a state when
// it first shows, whichever way the keyword that the lighter preset fixes is set.
TEST_F(GlDrawing, AWarmedUpMaterialFirstShowsWithNothingNewToBuild) {
    FirstUse::Enable();
    for (const bool isLight : {false, true}) {
        if (isLight) Shader::EnableKeyword("LIGHT_WATER");
        std::vector<GameObject*> shapes;
        for (const char* material :
             {"shader: particle, blend: Additive", "shader: sprite, blend: Alpha", "shader: lit"}) {
            // The empty placement gives the small quad. The other gives the larger plane, turned
            // to face the camera and shrunk, so that each material is tried along both ways of
            // drawing.
            for (const char* placement : {"", "rotation: [-90, 0, 0], scale: 0.1, "}) {
                const std::string mesh = *placement ? "plane" : "quad";
                shapes.push_back(&Spawn(std::string("{active: false, ") + placement +
                                        "components: {MeshRenderer: {mesh: " + mesh + ", material: {" + material +
                                        "}}}}"));
            }
        }
        // The shapes are inactive in this frame, so whatever is built now is built by the warming
        // up. The tally is emptied after it, and what the next draw still has to build is charged
        // to the shapes' first showing.
        Draw();
        FirstUse::Take();
        for (GameObject* shape : shapes) shape->SetActive(true);
        Draw();
        const FirstUse::Tally tally = FirstUse::Take();
        EXPECT_EQ(tally.counts[int(FirstUse::Kind::Program)], 0) << isLight << " " << tally.longest;
        EXPECT_EQ(tally.counts[int(FirstUse::Kind::DrawState)], 0) << isLight << " " << tally.longest;
        // Keeps this round's shapes out of the next one, in which the same materials are made
        // again under the other keyword setting.
        for (GameObject* shape : shapes) shape->SetActive(false);
    }
    Shader::DisableKeyword("LIGHT_WATER");
}

TEST_F(GlDrawing, ABrokenShaderIsReportedOnceWithItsLineAndDrawsMagenta) {
    WriteAsset("shaders/probe.glsl", "#include \"flat_vertex.inc\"\n\nfloat f() { return nothing; }\n");
    WriteAsset("shaders/lost.glsl", "\n#include \"absent.inc\"\n");
    // The first shader names something undeclared in its third line, and the second includes an
    // absent file in its second, so a failure in compiling and one in reading are both covered.
    // The shader's name is the part before the dot.
    for (const std::string place : {"probe.glsl:3:", "lost.glsl:2:"}) {
        GameObject& quad = AddQuad("scale: 2", "shader: " + place.substr(0, place.find('.')));
        RunFrames();
        EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::magenta));
        // Several frames have drawn with the shader by now, and exactly one error may have come of
        // it. Taking the errors also empties the list for the second shader.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("shaders/" + place)));
        quad.SetActive(false);
    }
}

TEST_F(GlDrawing, EveryShaderOfTheGameCompiles) {
    const List<Shared<Shader>> shaders = Resources::LoadAll<Shader>("");
    // Guards against an empty or half-read list, with which the loop below would pass without
    // compiling much.
    ASSERT_GE(shaders.Count(), 6);
    for (const Shared<Shader>& shader : shaders) {
        GlShader& compiled = GlShader::Of(*shader);
        for (int pass = 0; pass < compiled.GetPassCount(); ++pass) {
            // Asking for a program is what has it compiled, and the variants with and without a
            // main picture are separate programs. Errors are not checked here but collected until
            // the end, so one run reports every shader that fails.
            for (const bool hasMainTexture : {false, true}) compiled.GetProgram(pass, hasMainTexture);
        }
        // Each fixed keyword on its own: the rest of a shader's code is the same in every combination.
        for (const std::string& keyword : compiled.GetFixedKeywords()) {
            Material material(shader);
            material.EnableKeyword(keyword);
            compiled.GetProgram(0, true, &material);
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
