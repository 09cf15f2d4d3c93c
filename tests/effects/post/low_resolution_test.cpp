/*
 * Tests two ways of drawing at a low resolution and enlarging the result: a mode that takes over
 * the main camera's whole picture while a bonus card is active, and a screen that draws only
 * chosen layers into a small texture and lays it over the main view. Both change the main camera,
 * one its target and the other its culling mask, so the tests also check what becomes of that
 * camera when the effect ends or is not in use.
 */
#include <fmt/format.h>

#include "effects/post/pixel_render_mode.h"
#include "effects/post/render_texture_screen.h"
#include "foundation/names.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/screen.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "support/picture_test.h"

namespace {

constexpr int bonusCard = 9;

class PixelRenderModeTest : public PictureTest {
protected:
    // The item store, the card manager and the main camera must exist before AddMode, which looks
    // up the main camera. The quad sits off centre to give the pixel counts something white.
    PixelRenderModeTest() {
        Add<ItemStore>();
        Spawn("prefab: managers/card_manager");
        AddCamera("backgroundColor: '#000000'");
        AddQuad("position: [0.25, 0.25, 0]", "color: '#ffffff'");
    }

    // Spawns the mode with its own camera switched off, 1000 units below the scene, where its quad
    // lies 1 unit ahead, between the clip planes at 0.5 and 2. The main camera is handed over only
    // after the spawn, so the mode has it before the next frame runs.
    PixelRenderMode& AddMode() {
        auto& mode = Spawn<PixelRenderMode>(
            "{position: [0, -1000, 0], layer: Pixelated, components: {Camera: {enabled: false, orthographic: true, "
            "orthographicSize: 0.5, depth: 5, cullingMask: Pixelated, nearClipPlane: 0.5, farClipPlane: 2}, "
            "PixelRenderMode: {shader: pixel_screen, quadRenderer: ./Quad}}, children: "
            "[{name: Quad, position: [0, 0, 1], components: {MeshRenderer: {mesh: quad}}}]}");
        mode.cameras = {Camera::GetMain()};
        return mode;
    }

    // Completing the card is followed by a rebuild of the manager's pools; the tests call this
    // before they expect the mode to come on.
    static void CompleteBonusCard() {
        CardManager::GetInstance().GetCardEntryByNumber(bonusCard)->CompleteAll();
        CardManager::GetInstance().RebuildPools();
    }
};

TEST_F(PixelRenderModeTest, ComesOnOnlyForABonusCardWithEveryItemAndTwoCompleteCards) {
    const auto raised = std::make_shared<List<bool>>();
    // The handler holds the list through a shared pointer, so it can still be called while the
    // fixture is torn down, after the test's own variables are gone.
    PixelRenderMode::OnModeChanged.Add(this, [raised](bool on) { raised->push_back(on); });
    PixelRenderMode& mode = AddMode();
    RunFrames();
    EXPECT_FALSE(PixelRenderMode::IsActive());

    // The same card is tried twice: refused while incomplete, accepted once it is completed. The
    // refusal also raises the event with false, which is the third entry in the list below.
    mode.HandleActiveCardChanged(bonusCard);
    EXPECT_FALSE(PixelRenderMode::IsActive());
    CompleteBonusCard();
    mode.HandleActiveCardChanged(bonusCard);
    ASSERT_TRUE(PixelRenderMode::IsActive());
    EXPECT_EQ(mode.GetRenderTexture()->GetWidth(), side / 4);
    EXPECT_EQ(mode.GetDisplayTexture()->GetFormat(), RenderTextureFormat::RGB565);
    EXPECT_EQ(mode.GetMaterial()->GetFloat(PixelRenderMode::heightProperty), side / 4);
    // Enabling a mode that is already on must not announce it again: the list below holds a single
    // true.
    mode.Enable();

    // Any change to a card that does not qualify must also release the textures, not just clear
    // the active flag.
    mode.HandleActiveCardChanged(99);
    EXPECT_FALSE(PixelRenderMode::IsActive());
    EXPECT_FALSE(mode.GetRenderTexture());
    mode.Disable();
    // Off when it woke and at the start, once on, and off three times.
    EXPECT_EQ(*raised, (List<bool>{false, false, false, true, false, false}));
}

TEST_F(PixelRenderModeTest, TheGameIsDrawnInLargePixelsAndTheFogIsKept) {
    const int sharp = CountPixels(Draw(), Color::white);

    CompleteBonusCard();
    // The card is active before the mode exists, so the mode has to find it by itself when it
    // starts; no change of card is reported to it here.
    CardManager::GetInstance().SelectActiveCard(bonusCard);
    PixelRenderMode& mode = AddMode();
    RenderSettings::fog = true;
    RunFrames();
    ASSERT_TRUE(PixelRenderMode::IsActive());
    const int coarse = CountPixels(Draw(), Color::white);
    EXPECT_GT(coarse, 0);
    // One pixel of the small picture covers 4 x 4 = 16 on the screen, so an enlargement without
    // blending gives white only in multiples of 16.
    EXPECT_EQ(coarse % 16, 0);
    EXPECT_NE(coarse, sharp);
    EXPECT_TRUE(RenderSettings::fog);

    // Destroying the mode while it is on has to give the main camera back its target, or the game
    // would go on drawing into a texture that nobody shows.
    Destroy(mode.GetGameObject());
    RunFrames();
    EXPECT_EQ(CountPixels(Draw(), Color::white), sharp);
    EXPECT_FALSE(Camera::GetMain()->targetTexture);
}

TEST_F(PixelRenderModeTest, TheTexturesFollowTheNativeScreenToTheNearestPixel) {
    Screen::SetResolution(2048, 1536);
    CompleteBonusCard();
    PixelRenderMode& mode = AddMode();
    mode.HandleActiveCardChanged(bonusCard);
    EXPECT_EQ(mode.GetRenderTexture()->GetWidth(), 512);
    EXPECT_EQ(mode.GetDisplayTexture()->GetHeight(), 384);
    // Sizes that do not divide by 4 show the rounding: 1001 / 4 = 250.25 becomes 250, and 1003 / 4
    // = 250.75 becomes 251, where cutting off would give 250.
    Screen::SetResolution(1001, 1003);
    mode.Disable();
    mode.Enable();
    EXPECT_EQ(mode.GetRenderTexture()->GetWidth(), 250);
    EXPECT_EQ(mode.GetRenderTexture()->GetHeight(), 251);
}

class RenderTextureScreenTest : public PictureTest {
protected:
    // The doubled braces are literal ones for the format call; the single pair takes useScreen,
    // written as true or false. The main camera is added first because the screen changes its
    // culling mask.
    RenderTextureScreen& AddScreen(bool useScreen) {
        AddCamera("backgroundColor: '#000000'");
        return Spawn<RenderTextureScreen>(fmt::format(
            "{{children: [{{name: Holder, children: [{{name: ScreenCamera, components: {{Camera: {{enabled: false, "
            "depth: -1, orthographic: true, orthographicSize: 10, backgroundColor: '#00000000'}}, "
            "RenderTextureScreen: {{useScreen: {}, screenQuad: /Quad, screenLayers: Pixelated, blitMaterial: "
            "{{shader: retro_screen}}}}}}, position: [0, 0, -10]}}]}}, {{name: Quad, components: {{MeshRenderer: "
            "{{mesh: null, material: {{blend: Alpha}}}}}}}}]}}",
            useScreen));
    }
};

TEST_F(RenderTextureScreenTest, SizesItsTextureByTheScreenAndTakesItsLayerFromTheMainCamera) {
    Screen::SetResolution(750, 1334);
    RenderTextureScreen& screen = AddScreen(true);
    RunFrames();
    // The height is 128 and the width follows the screen's shape: 128 x 750 / 1334 = 71.96,
    // rounded to 72.
    EXPECT_EQ(screen.GetTexture()->GetWidth(), 72);
    EXPECT_EQ(screen.GetTexture()->GetHeight(), 128);
    // The mask keeps its proportions on the narrow screen: its width is scaled by 750 / 1334 =
    // 0.5622, and the offset (1 - 0.5622) / 2 = 0.2189 centres the part shown.
    EXPECT_THAT(screen.GetBlitMaterial()->GetTextureScale(RenderTextureScreen::maskProperty),
                IsNear(Vector2{0.5622f, 1}, 1e-4f));
    EXPECT_THAT(screen.GetBlitMaterial()->GetTextureOffset(RenderTextureScreen::maskProperty),
                IsNear(Vector2{0.2189f, 0}, 1e-4f));
    EXPECT_EQ(screen.GetBlitMaterial()->GetColor(), Color::clear);
    EXPECT_FALSE(Camera::GetMain()->cullingMask.Contains(LayerMask::NameToLayer(LayerNames::pixelated)));
}

// The main camera no longer draws this layer itself, so the white at (5, 5) must have come through
// the texture. At (-5, -5) the texture's clear background lets the black of the main view show.
TEST_F(RenderTextureScreenTest, ShowsItsLayersWhereTheyAreInTheMainView) {
    AddScreen(true);
    Spawn("{layer: Pixelated, position: [5, 5, 0], scale: 4, components: {MeshRenderer: {mesh: quad, material: {}}}}");
    const Texture2D picture = Draw();
    EXPECT_THAT(At(picture, 5, 5), Shows(Color::white));
    EXPECT_THAT(At(picture, -5, -5), Shows(Color::black));
}

TEST_F(RenderTextureScreenTest, SwitchesItselfOffUnlessInUse) {
    RenderTextureScreen& screen = AddScreen(false);
    RunFrames();
    EXPECT_FALSE(screen.GetGameObject().IsActiveSelf());
    // An unused screen must leave the mask whole, otherwise its layers would be drawn by no
    // camera.
    EXPECT_EQ(Camera::GetMain()->cullingMask, LayerMask::All());
}

}  // namespace
