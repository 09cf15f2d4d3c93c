/*
 * Checks counters, the level timer and bitmap font text against exact strings, event counts and
 * mesh vertices. The counter tests set a target, play the count and look at text, bar, sound and
 * events after measured stretches of time. The bitmap tests write small glyph descriptors as
 * assets, spawn the fonts and texts that read them, and inspect the resulting mesh or the reported
 * errors.
 */
#include "levels/hud/hud_timer.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"
#include "ui/text/bitmap_font.h"
#include "ui/text/bitmap_text.h"
#include "ui/text/count_up_counter.h"
#include "ui/text/count_up_text.h"

namespace {

class CounterTest : public GameTest {
protected:
    CountUpCounter& SpawnBar(const std::string& fields) {
        return Spawn<CountUpCounter>("{prefab: ui/bar_counter, components: {CountUpCounter: {" + fields + "}}}");
    }
};

TEST_F(CounterTest, EachModeEndsOnItsOwnTextBarAndMark) {
    // The bar offset is the filled share less 0.5: 3 of 4 gives 0.75 - 0.5 = 0.25. PercentLeft
    // fills the bar while its text falls to 0%. For 0/0 there is no share to compute, and it still
    // counts as done.
    const struct {
        const char* fields;
        int target, maximum;
        const char* text;
        float offset;
        bool isDone;
    } cases[] = {
        {"displayMode: Number, numberFormat: '000000000'", 123456789, 0, "123 456 789", 0.5f, true},
        {"displayMode: Number, numberFormat: '#,##0'", 12345, 0, "12,345", 0.5f, true},
        {"displayMode: Number, numberFormat: '00'", 0, 0, "00", -0.5f, true},
        {"displayMode: Percent", 40, 0, "40%", -0.1f, false},
        {"displayMode: PercentLeft", 100, 0, "0%", 0.5f, true},
        {"displayMode: OutOfMaximum", 3, 4, "3/4", 0.25f, false},
        {"displayMode: OutOfMaximum", 0, 0, "0/0", -0.51f, true},
    };
    // Counting has to go on while game time stands still.
    Time::SetTimeScale(0);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        CountUpCounter& counter = SpawnBar(expected.fields);
        const EventCounter finishes(counter.OnFinished);
        counter.SetupWithMaximum(0, expected.target, expected.maximum);
        counter.Play();
        // A target of 0 equals the start, so Play itself raises OnFinished, and running on must
        // not raise it again.
        EXPECT_EQ(finishes.Count(), expected.target == 0 ? 1 : 0);
        RunSeconds(1);
        EXPECT_EQ(finishes.Count(), 1);
        EXPECT_EQ(counter.text->GetText(), expected.text);
        const auto bar = counter.GetTransform().Find("Fill")->GetComponent<Renderer>();
        EXPECT_NEAR(bar->GetMaterial()->GetMainTextureOffset().x, expected.offset, 1e-4f);
        EXPECT_EQ(counter.GetTransform().Find("Done")->GetGameObject().IsActiveSelf(), expected.isDone);
    }
}

TEST_F(CounterTest, ACountCanBeHurriedAndItsHandlerMaySetUpTheNext) {
    auto& counter = Spawn<CountUpCounter>("prefab: ui/counter");
    const auto sound = counter.GetComponent<AudioSource>();
    // The next count is set up from inside OnFinished and never played, so it stays at its start.
    // The 7 below shows that the ending count does not write 1000 over it.
    counter.OnFinished.Add(this, [&] { counter.Setup(7, 9); });
    counter.Setup(0, 1000);
    counter.Play();
    RunSeconds(0.5f);
    EXPECT_EQ(counter.text->GetText(), "250");
    EXPECT_NEAR(sound->GetPitch(), 1.125f, 1e-3f);
    // The count has to end between 0.45 and 0.55 seconds after this call, which the stopping sound
    // marks.
    counter.SpeedUp(2);
    RunSeconds(0.45f);
    EXPECT_TRUE(sound->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(counter.text->GetText(), "7");
}

TEST_F(CounterTest, ACountUpTextPausesThenCountsWithItsIconAlongside) {
    auto& count = Spawn<CountUpText>("prefab: ui/count_up_text");
    const auto text = count.GetComponent<TextMesh>();
    count.SetTarget(1200);
    count.Play();
    RunSeconds(0.55f);
    EXPECT_EQ(text->GetText(), "");
    RunSeconds(0.65f);
    EXPECT_NEAR(*Text::ParseInt(text->GetText()), 600, 40);
    Time::SetTimeScale(0);
    RunSeconds(0.7f);
    EXPECT_EQ(text->GetText(), "1200");
    EXPECT_FLOAT_EQ(count.GetTransform().Find("Icon")->GetLocalPosition().x, text->GetBounds().GetSize().x + 7);
}

TEST_F(CounterTest, TheLevelTimerWarnsOnceBlinksAndRunsOut) {
    GameObject& timer = Spawn(R"(
prefab: hud/level_timer
components:
  HudTimer: {totalTime: 4, warningTime: 2.2, thresholdTime: 1, warningObject: ./Warning, endObject: ./End}
children: [{name: Warning, active: false}, {name: End, active: false}])");
    List<float> times;
    std::string blinks;
    HudTimer::OnTimerEvent0.Add(this, [&](bool isLit, float, float timeLeft) {
        times.push_back(timeLeft);
        blinks += isLit ? '#' : '.';
    });
    const EventCounter warnings(HudTimer::OnTimerEvent1), thresholds(HudTimer::OnTimerEvent2);
    // Three events in 1.2 seconds fit a step of half a second, with 4, 3.5 and 3 left. None may
    // follow OnLevelEnding.
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(1.2f);
    LevelManager::OnLevelEnding.Raise();
    RunSeconds(5);
    EXPECT_EQ(times.Count(), 3);

    // The timer resumes with the time it had left: six more events make nine, down to 0. The event
    // at 2 left, already below warningTime, is still lit, and the blinking shows from 1.5 on.
    timer.GetComponent<HudTimer>()->SetRunning(true);
    RunSeconds(5);
    EXPECT_EQ(blinks, "#####.#.#");
    EXPECT_EQ(times.back(), 0);
    EXPECT_EQ(warnings.Count(), 1);
    EXPECT_EQ(thresholds.Count(), 1);
    EXPECT_TRUE(timer.GetTransform().Find("End")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(HudTimer::FormatDuration(3725.5f), "0d 1h 2m 5s 500ms");
}

class BitmapTextTest : public GameTest {
protected:
    /// At a scale of 10, an A is 2 x 4 after a gap of 1, and a line is 4 high.
    BitmapText& SpawnText(const std::string& fields) {
        // Sizes are shares of the atlas times the scale: a width of 20 / 100 * 10 gives 2, a
        // height of 20 / 50 * 10 gives 4.
        WriteAsset("probe.txt",
                   "atlasWidth=100 atlasHeight=50\r\nglyph code=32 top=10 end\nglyph code=63 end\n"
                   "glyph code=65 x=10 y=5 width=20 height=20 gap=10 end\n");
        return Spawn<BitmapText>(
            "components: {MeshRenderer: {}, BitmapFont: {definition: probe.txt}, BitmapText: {font: ., " + fields +
            "}}");
    }

    static const Mesh& MeshOf(BitmapText& text) { return *text.GetComponent<MeshRenderer>()->GetSharedMesh(); }
};

TEST_F(BitmapTextTest, PlacesTheLastGlyphByAnchorAlignmentAndSpacing) {
    // Two A's span 6, so the second starts at 4 from the left, at 4 - 3 = 1 when centred and at 4
    // - 6 = -2 from the right. The A after ? begins a second line, and é, which has no glyph, acts
    // like ?.
    const std::pair<const char*, Vector3> cases[] = {
        {"initialText: AA, anchor: UpperLeft", {4, 0, 0}},
        {"initialText: AA", {1, 2, 0}},
        {"initialText: AA, anchor: LowerRight", {-2, 4, 0}},
        {"initialText: A A, anchor: UpperLeft, letterSpacing: 0.1, spaceScale: 3", {12, 0, 0}},
        {"initialText: 'AA?A', anchor: UpperLeft, alignment: Right, lineSpacing: 1", {-2, -3, 0}},
        {"initialText: AAéA, lineSpacing: 1", {-0.5f, -0.5f, 0}},
    };
    for (const auto& [fields, topLeft] : cases) {
        BitmapText& text = SpawnText(fields);
        RunFrames();
        const Mesh& mesh = MeshOf(text);
        // A glyph takes four vertices, top left first, so the fourth from the end opens the last
        // glyph.
        EXPECT_THAT(mesh.GetVertices()[mesh.GetVertexCount() - 4], IsNear(topLeft)) << fields;
    }
}

TEST_F(BitmapTextTest, KeepsATextThatWasSetBeforeItStarted) {
    BitmapText& text = SpawnText("initialText: AAA, caseMode: Upper");
    // This text wins over initialText, and caseMode maps it to the glyph A. Glyph y counts from
    // the top of the atlas but v from the bottom, so y 5 of 50 gives 1 - 0.1 = 0.9.
    text.SetText("a");
    RunFrames();
    EXPECT_THAT(MeshOf(text).GetUv(), testing::ElementsAre(IsNear(Vector2{0.1f, 0.9f}), IsNear(Vector2{0.3f, 0.9f}),
                                                           IsNear(Vector2{0.3f, 0.5f}), IsNear(Vector2{0.1f, 0.5f})));
    text.SetText("");
    EXPECT_FALSE(MeshOf(text).IsDrawable());
}

TEST_F(BitmapTextTest, AMalformedDescriptorIsReportedWithItsLineAndGivesNoGlyphs) {
    // The atlas line written ahead of each text makes the text's first line number 2. An unclosed
    // glyph is reported where it opens, so code=65 followed by another glyph gives 2, not 3.
    const std::pair<const char*, int> cases[] = {
        {"atlasWidth=0\nglyph code=65 end", 3},
        {"glyph code=A end", 2},
        {"glyph code=65 widht=4 end", 2},
        {"glyph end\nglyph code=65\n", 3},
        {"glyph code=65\nglyph code=66 end", 2},
        {"end", 2},
        {"glyph code", 2},
        {"", 2},
    };
    int count = 0;
    for (const auto& [glyphs, line] : cases) {
        const std::string file = Text::Format("bad{}.txt", ++count);
        WriteAsset(file, std::string("atlasWidth=8 atlasHeight=8\n") + glyphs);
        EXPECT_EQ(Spawn<BitmapFont>("components: {BitmapFont: {definition: " + file + "}}").GetGlyph(U'A'), nullptr);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(Text::Format("{}:{}: ", file, line))))
            << glyphs;
    }

    // A missing fallback glyph is reported, but the font keeps the glyphs it has.
    WriteAsset("plain.txt", "atlasWidth=8 atlasHeight=8 glyph code=65 end");
    BitmapFont& plain = Spawn<BitmapFont>("components: {BitmapFont: {definition: plain.txt}}");
    EXPECT_NE(plain.GetGlyph(U'A'), nullptr);
    EXPECT_EQ(plain.GetGlyph(U'B'), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("plain.txt has no glyph for its fallback")));
}

}  // namespace
