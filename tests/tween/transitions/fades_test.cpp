/*
 * Fades a text, a sprite and a mesh together and checks their colours, the visibility flags and
 * the events at chosen moments. SpawnFade builds an object with these three children and keeps
 * references to them, so that a test can read or change a target behind the fade's back. The timed
 * cases rest on a default fade of half a second, which makes a quarter of a second the halfway
 * point.
 */
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"
#include "tween/transitions/color_fade.h"
#include "tween/transitions/dimming_fade.h"

class FadesTest : public GameTest {
protected:
    // The children's alphas, 0.4 and 0.8, are below 1 so that fading to a base alpha can be told
    // from fading to full opacity.
    template <class Fade>
    Fade& SpawnFade(const std::string& fields = "") {
        Fade& fade = Spawn<Fade>("components: {" + NameOfType(typeid(Fade)) + ": {" + fields + R"(}}
children:
  - {name: Label, components: {TextMesh: {color: [1, 1, 1, 0.4]}}}
  - {name: Icon, components: {SpriteRenderer: {color: [1, 1, 1, 0.4]}}}
  - {name: Panel, components: {MeshRenderer: {material: {color: [1, 0.5, 0, 0.8], emissionColor: [0, 0, 1, 1]}}}}
)");
        const Transform& root = fade.GetTransform();
        label = root.Find("Label")->GetComponent<TextMesh>();
        icon = root.Find("Icon")->GetComponent<SpriteRenderer>();
        panel = root.Find("Panel")->GetComponent<MeshRenderer>();
        return fade;
    }

    Color PanelColor() const { return panel->GetMaterial()->GetColor(); }
    // Label, icon and panel, in this order, packed so that one comparison covers them.
    Vector3 Alphas() const { return {label->GetColor().a, icon->GetColor().a, PanelColor().a}; }

    Ref<TextMesh> label;
    Ref<SpriteRenderer> icon;
    Ref<MeshRenderer> panel;
};

TEST_F(FadesTest, FadesEveryKindOfTargetToItsBaseAlphaWhileTheGameIsPaused) {
    ColorFade& fade = SpawnFade<ColorFade>("startMode: HideOnWake");
    const EventCounter shown(fade.OnShown);
    EXPECT_FALSE(fade.GetGameObject().IsActiveSelf());
    Time::SetTimeScale(0);

    fade.Show(true);
    RunSeconds(0.25f);
    // Halfway, the icon has 0.4 / 2 and the panel 0.8 / 2. The label shows 0.5, so a text's base
    // alpha is 1 whatever its colour held.
    EXPECT_THAT(Alphas(), IsNear(Vector3(0.5f, 0.2f, 0.4f)));
    EXPECT_TRUE(fade.IsVisible());
    EXPECT_FALSE(fade.IsShown());

    panel->GetMaterial()->SetColor(Color::blue);
    // The fade keeps its progress of one half, so half of the new second remains: not over after
    // 0.45 seconds, over after 0.65. Starting afresh would take the full second.
    fade.SetDuration(1);
    RunSeconds(0.45f);
    EXPECT_EQ(shown.Count(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(shown.Count(), 1);
    // The colour set during the fade stays; only its alpha goes to the base found at the
    // beginning.
    EXPECT_EQ(PanelColor(), Color::blue.WithAlpha(0.8f));
}

TEST_F(FadesTest, TurnsRoundHalfWayAndEndsInactive) {
    ColorFade& fade = SpawnFade<ColorFade>("startMode: HideOnStart");
    RunFrames();
    // Counting begins after the hide on start, so that hide cannot add to the numbers below.
    const EventCounter shown(fade.OnShown), hidden(fade.OnHidden);
    fade.Show(true);
    RunSeconds(0.25f);
    fade.Show(false);
    RunSeconds(0.2f);
    // A quarter of a second up gives 0.5, and 0.2 seconds down take 0.4 of it away. The way back
    // starts from the current value, not from 1.
    EXPECT_NEAR(fade.GetCurveValue(), 0.1, 1e-3);
    RunSeconds(0.1f);
    EXPECT_FALSE(fade.GetGameObject().IsActiveSelf());
    EXPECT_EQ(shown.Count(), 0);
    EXPECT_EQ(hidden.Count(), 1);
}

TEST_F(FadesTest, ShowsAnObjectThatWakesOnlyThenAndHidesOnWake) {
    ColorFade& fade = Spawn<ColorFade>("{active: false, components: {ColorFade: {startMode: HideOnWake}}}");
    // This call activates the object, which wakes it for the first time. The hide on wake must not
    // undo the show that caused it.
    fade.Show(true);
    RunSeconds(0.6f);
    EXPECT_TRUE(fade.IsShown());
    EXPECT_TRUE(fade.IsVisible());
}

TEST_F(FadesTest, TargetsCanBeListedAddedRemovedCappedAndDestroyed) {
    ColorFade& fade = SpawnFade<ColorFade>("texts: [./Label], sprites: [./Icon]");
    EXPECT_FALSE(fade.ContainsRenderer(*panel));
    fade.Show(false);
    RunSeconds(0.25f);
    fade.AddTargets(panel->GetGameObject());
    // A target added during a fade takes the current value at once: 0.8 * 0.5.
    EXPECT_NEAR(PanelColor().a, 0.4, 1e-3);

    fade.RemoveTargets(icon->GetGameObject());
    fade.SetTextBaseAlpha(*label, 0.6f);
    // There is no target with index 9, so this must change nothing.
    fade.SetTargetBaseAlpha(9, 0);
    fade.Show(true);
    fade.FinishFade();
    // The removed icon stays at the 0.2 it had when it left; the other two reach their base
    // alphas.
    EXPECT_THAT(Alphas(), IsNear(Vector3(0.6f, 0.2f, 0.8f)));

    DestroyImmediate(label->GetGameObject());
    // The destroyed label is still among the fade's targets and has to be passed over for the
    // panel to reach 0.
    fade.HideImmediate();
    EXPECT_EQ(PanelColor().a, 0);
}

TEST_F(FadesTest, AutoHideCountsFromTheLastShow) {
    AutoHideColorFade& fade = SpawnFade<AutoHideColorFade>();
    RunSeconds(0.9f);
    fade.Show(true);
    RunSeconds(0.9f);
    // It is now 1.8 seconds since the spawn, yet 1.6 seconds after a show are enough to hide it,
    // so the second show must have restarted the count.
    EXPECT_TRUE(fade.IsShown());
    RunSeconds(0.7f);
    EXPECT_FALSE(fade.IsVisible());
}

TEST_F(FadesTest, DimmingDarkensFromTheOriginalColoursAndLeavesTheObjectActive) {
    DimmingFade& fade = SpawnFade<DimmingFade>();
    const EventCounter shown(fade.OnShown), hidden(fade.OnHidden);
    fade.SetProgress(0.5f);
    EXPECT_EQ(PanelColor(), (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(panel->GetMaterial()->GetColor(DimmingFade::SecondColorProperty), (Color{0, 0, 0.5f, 1}));
    EXPECT_EQ(label->GetColor().a, 0.5f);

    fade.Show(false);
    RunSeconds(0.6f);
    EXPECT_EQ(hidden.Count(), 1);
    EXPECT_TRUE(fade.GetGameObject().IsActiveSelf());
    fade.ShowImmediate(true);
    // A full show multiplies the original red and green by 0.8, the panel's first alpha. Working
    // from the dimmed colours would have left it black after the hide.
    EXPECT_EQ(PanelColor(), (Color{0.8f, 0.4f, 0, 1}));
    EXPECT_EQ(shown.Count(), 0);
}
