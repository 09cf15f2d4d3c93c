/*
 * Lays out and draws text with one TextMesh and one camera, then checks the bounds, the vertices
 * and the distance field that the glyphs are drawn from. Measure and Draw set the text anew before
 * they read a result, while properties that a test changes and glyphs already in the atlas carry
 * over to its later calls. A glyph takes four vertices, by which the tests count glyphs and find
 * the corners and colors of a given letter.
 */
#include "platform/text/text_mesh.h"

#include "platform/core/first_use.h"
#include "platform/graphics/camera.h"
#include "support/game_test.h"

namespace {

class TextMeshTest : public GameTest {
protected:
    Vector3 Measure(std::string words) {
        text.SetText(std::move(words));
        return text.GetBounds().GetSize();
    }

    std::vector<DrawItem> Draw(std::string words) {
        text.SetText(std::move(words));
        std::vector<DrawItem> items;
        text.AppendDrawItems(camera, items);
        return items;
    }

    /// An em is one unit.
    TextMesh& text = Spawn<TextMesh>("components: {TextMesh: {fontSize: 20, characterSize: 0.5}}");
    Camera& camera = Add<Camera>();
};

/// The distance field at a place in the first glyph's quad, from 0 to 1 on each axis.
float Sample(const DrawItem& item, Vector2 place) {
    // Vertices 0 and 2 are opposite corners of the quad. Both axes are scaled by the width, which
    // needs an atlas as high as it is wide.
    const Vector2 min = item.geometry->vertices.at(0).uv, max = item.geometry->vertices.at(2).uv;
    const Vector2 pixel = (min + Vector2::Scale(max - min, place)) * item.texture->GetWidth();
    return static_cast<const Texture2D*>(item.texture)->GetPixel(pixel.x, pixel.y).a;
}

}  // namespace

TEST_F(TextMeshTest, BoundsFollowEveryChangeAtOnce) {
    EXPECT_EQ(Measure(""), Vector3::zero);
    EXPECT_THAT(Measure("星空"), IsNear(Vector3(2, 1.2f, 0)));
    text.lineSpacing = 2;
    // The pair \r\n is one line break: 1.2 for the first line and 2 × 1.2 for the second give 3.6.
    EXPECT_THAT(Measure("星\r\n星空星"), IsNear(Vector3(3, 3.6f, 0)));

    text.characterSize = 1;
    text.anchor = TextAnchor::UpperRight;
    text.GetTransform().SetPosition({10, 0, 0});
    // Twice the character size makes the text 6 by 7.2, and the anchor puts its upper right corner
    // at x = 10, so it begins at 4.
    EXPECT_THAT(text.GetBounds().GetMin(), IsNear(Vector3(4, -7.2f, 0)));
    EXPECT_THAT(text.GetBounds().GetMax(), IsNear(Vector3(10, 0, 0)));

    WriteAsset("fonts/heavy.yaml", "{family: No Such Family, weight: 700}");
    const float regular = Measure("illicit").x;
    text.SetFont(Resources::Load<Font>("heavy"));
    EXPECT_GT(text.GetBounds().GetSize().x, regular * 1.05f);
}

TEST_F(TextMeshTest, EveryLanguageHasItsGlyphs) {
    for (const char* sample :
         {"Ready", "Größe", "Cœur çà", "¿Añadir?", "Più", "Missão", "Żółć", "Åäö æø", "Щит ёж", "ひらがなカタカナ敵",
          "护盾升级", "보호막", "Nhiệm vụ ở đây", "Başlığı İ", "★ €5 ×2 →"}) {
        for (const char32_t character : Text::ToCharacters(sample)) {
            EXPECT_TRUE(text.GetFont()->HasCharacter(character)) << sample;
        }
        // Spaces get no quad. The sum runs over all items, as the glyphs of one text may be spread
        // over several.
        std::size_t quads = 0;
        for (const DrawItem& item : Draw(sample)) quads += item.geometry->vertices.size() / 4;
        EXPECT_EQ(quads, Text::Length(Text::Replace(sample, " ", ""))) << sample;
    }
    EXPECT_FALSE(text.GetFont()->HasCharacter(U'\U0010fffd'));
    EXPECT_GT(Measure("\U0010fffd\xff").x, 0) << "what no font has, and invalid bytes, still leave a mark";
}

// Scores and counters find their glyphs drawn; a face that stands in for a few characters of another script, as it
// may first do in the middle of play, draws only those.
TEST_F(TextMeshTest, NumeralsAreDrawnAheadByTheFacesThatShowThem) {
    FirstUse::Enable();
    Draw("A");
    // Discards what the first letter cost, so the counts below cover only new glyphs.
    FirstUse::Take();
    const auto drawn = [] { return FirstUse::Take().counts[int(FirstUse::Kind::Glyph)]; };
    Draw("A0123456789%");
    EXPECT_EQ(drawn(), 0);
    Draw("A星");
    EXPECT_EQ(drawn(), 1);
}

TEST_F(TextMeshTest, ColorTagsNestTakeNoRoomAndFadeWithTheText) {
    text.color = Color::green.WithAlpha(0.5f);
    const std::vector<Vertex> vertices =
        Draw("<color=red>a<color=#0000ff>b</color>c</color>d").at(0).geometry->vertices;
    const Color expected[] = {Color::red, Color::blue, Color::red, Color::green};
    // Four letters with four vertices each. Closing the inner tag returns to red and closing the
    // outer one to the text's own green, all at its alpha of 0.5.
    ASSERT_EQ(vertices.size(), 16u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vertices[i * 4].color, expected[i].WithAlpha(0.5f));

    // A tag that cannot be understood stays visible as text and so takes up room.
    for (const char* malformed : {"</color>", "<color=what>", "<color=red"}) EXPECT_GT(Measure(malformed).x, 3);
    EXPECT_EQ(Measure("<color=red>a</color>"), Measure("a"));
    text.richText = false;
    EXPECT_GT(Measure("<color=red>a</color>").x, 6);
}

TEST_F(TextMeshTest, LinesFollowTheAnchorUnlessAligned) {
    text.anchor = TextAnchor::UpperRight;
    const Vector3 atRight = Draw("星\n星星星").at(0).geometry->vertices.at(0).position;
    text.alignment = TextAlignment::Left;
    const std::vector<Vertex> vertices = Draw("星\n星星星").at(0).geometry->vertices;

    // The first line is two ems shorter than the second. Aligned left, its glyph moves from the
    // right edge to the start of the longer line.
    EXPECT_THAT(vertices.at(0).position, IsNear(atRight + Vector3(-2, 0, 0)));
    EXPECT_THAT(vertices.at(4).position, IsNear(atRight + Vector3(-2, -1.2f, 0)));
    EXPECT_TRUE(text.GetBounds().Contains((vertices.at(0).position + vertices.at(2).position) / 2));
}

TEST_F(TextMeshTest, GlyphsStayUprightAndInPlaceAsTheAtlasFills) {
    const auto expectLetterT = [&] {
        const DrawItem item = Draw("T").at(0);
        // Both points lie left of the stem. The upper one is on the crossbar and the lower one
        // beside the stem, so an upside-down T would fail.
        EXPECT_GT(Sample(item, {0.3f, 0.8f}), 0.5f);
        EXPECT_LT(Sample(item, {0.3f, 0.2f}), 0.3f);
        EXPECT_LT(Sample(item, {0, 0}), 0.02f);
    };
    expectLetterT();

    std::u32string many;
    // Consecutive characters never repeat, so each needs a glyph of its own. Together they take
    // two draw items, after which the T must still be found in its place.
    for (char32_t character = U'一'; many.size() < 350; ++character) many += character;
    EXPECT_EQ(Draw(Text::FromCharacters(many)).size(), 2u);
    expectLetterT();
}
