/*
 * Turns font textures into lists of lit pixels once, at wake, and afterwards places one particle
 * for each pixel of a text or number. ShowText and ShowNumber fill records from two pools and hand
 * them to the caller's particle system. Both lay characters out toward falling x, in the plane y =
 * 0, and both put the font's material on the system, so a caller with its own material sets it
 * afterwards.
 */
#include "effects/text/particle_text.h"

#include "effects/text/particle_text_label.h"
#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(ParticleText);

namespace {

constexpr int numberPoolSize = 150;
constexpr int textPoolSize = 300;
constexpr int numberDigits = 9;
constexpr int digitWidth = 5;
/// Seconds: longer than any scene lasts.
constexpr float textLifetime = 1e11f;
constexpr float numberLifetime = 1e10f;
/// Drawn after everything but the overlays.
constexpr int textQueue = 3999;
/// The row that the characters stand on, counted from the top.
constexpr float baseRow = 2;

// The entries lie edge to edge, each starting at the previous start plus width: '1' at 4 is 3
// wide, so '2' starts at 7.
struct GlyphColumns {
    char character;
    int firstColumn;
    int width;
};

/// Where each character lies in the glyph texture.
constexpr GlyphColumns glyphLayout[] = {
    {'+', 0, 4},   {'1', 4, 3},   {'2', 7, 6},   {'3', 13, 6},  {'4', 19, 6},  {'5', 25, 6},  {'6', 31, 6},
    {'7', 37, 6},  {'8', 43, 6},  {'9', 49, 6},  {'0', 55, 6},  {'A', 61, 6},  {'B', 67, 6},  {'C', 73, 6},
    {'D', 79, 6},  {'E', 85, 5},  {'F', 90, 5},  {'G', 95, 6},  {'H', 101, 6}, {'I', 107, 2}, {'J', 109, 6},
    {'K', 115, 5}, {'L', 120, 5}, {'M', 125, 6}, {'N', 131, 6}, {'O', 137, 6}, {'P', 143, 6}, {'Q', 149, 6},
    {'R', 155, 6}, {'S', 161, 6}, {'T', 167, 6}, {'U', 173, 6}, {'V', 179, 6}, {'W', 185, 8}, {'X', 193, 6},
    {'Y', 199, 6}, {'Z', 205, 6}, {'^', 211, 6}, {' ', 217, 5},
};

// Fills in what the drawing methods leave alone, such as colour and rotation, so that a pooled
// record needs only its position, size and lifetime set.
Particle MakeRecord(float lifetime) {
    Particle particle;
    particle.remainingLifetime = lifetime;
    particle.rotation = 0;
    particle.color = Color::white;
    particle.velocity = Vector3::zero;
    return particle;
}

}  // namespace

void ParticleText::Describe(Schema& schema) {
    schema.Field("glyphTexture", glyphTexture).Required();
    schema.Field("digitTexture", digitTexture).Required();
    schema.Field("textMaterial", textMaterial).Required();
}

void ParticleText::Awake() {
    Instance = this;
    numberParticles.assign(numberPoolSize, MakeRecord(textLifetime));
    textParticles.assign(textPoolSize, MakeRecord(textLifetime));
    BuildGlyphs();
    // Copied before the queue is changed, so that the assigned material keeps its own.
    textMaterial = std::make_shared<Material>(*textMaterial);
    textMaterial->SetRenderQueue(textQueue);
}

void ParticleText::BuildGlyphs() {
    for (const GlyphColumns& entry : glyphLayout) {
        glyphs[entry.character] = ReadGlyph(*glyphTexture, entry.firstColumn, entry.width);
    }
    // Pushed in order from 0 to 9, because ShowNumber uses the digit itself as the index. Digit 3
    // is read from column 15.
    digitGlyphs.clear();
    for (int digit = 0; digit < 10; ++digit)
        digitGlyphs.push_back(ReadGlyph(*digitTexture, digitWidth * digit, digitWidth));
}

ParticleGlyph ParticleText::ReadGlyph(const Texture2D& texture, int firstColumn, int width) {
    ParticleGlyph glyph{.width = width};
    for (int row = 0; row < glyphRows; ++row) {
        for (int column = 0; column < width; ++column) {
            // Texture rows count from the bottom: glyph row 0 reads texture row 7 and glyph row 6
            // reads row 1, so the empty row 0 is never read.
            if (texture.GetPixel(firstColumn + column, glyphRows - row).r > 0)
                glyph.points.push_back({static_cast<float>(column), static_cast<float>(row)});
        }
    }
    return glyph;
}

void ParticleText::ShowText(const std::string& text, ParticleTextLabel& label) {
    const float size = label.pixelSize;
    const Ref<ParticleSystem> system = label.GetComponent<ParticleSystem>();
    system->SetSharedMaterial(textMaterial);

    // The whole width must be known before the first pixel can be placed, so the glyphs are
    // collected first. A skipped character adds no width and leaves no gap.
    List<const ParticleGlyph*> found;
    int totalWidth = 0;
    for (const char character : text) {
        const auto glyph = glyphs.find(character);
        if (glyph == glyphs.end()) continue;
        found.push_back(&glyph->second);
        totalWidth += glyph->second.width;
    }

    // The last character's gap and the first column of pixels are left out of the centring.
    const float start = size * static_cast<float>(totalWidth - 2) * 0.5f;
    const float shortest = label.lifetimeMin, longest = label.lifetimeMax;
    List<Particle> output;
    int advance = 0;
    for (const ParticleGlyph* glyph : found) {
        for (const Vector2 point : glyph->points) {
            // The pool is used as a ring, and `output` takes copies, so a text of more than 300
            // pixels can wrap round without spoiling its earlier ones.
            Particle& record = textParticles[textCursor];
            // Two glyphs of width 6 at size 1 give a start of 5: the first column lies at x = 5
            // and column 4 of the second at 5 - (6 + 4) = -5.
            record.position = {start - size * (static_cast<float>(advance) + point.x), 0, size * (point.y - baseRow)};
            record.velocity = Vector3::zero;
            record.size = size;
            // Equal ends take nothing from the game's chance, which would change the play.
            record.startLifetime = shortest == longest ? shortest : Random::Range(shortest, longest);
            output.push_back(record);
            textCursor = (textCursor + 1) % textPoolSize;
        }
        advance += glyph->width;
    }
    system->SetParticles(output);
}

// Works from the units upward, and `value` must not be negative, since its remainder picks the
// glyph. Digits beyond the ninth are dropped: 1234567890 shows as 234 567 890.
void ParticleText::ShowNumber(int value, ParticleSystem& target, float pixelSize) {
    target.SetSharedMaterial(textMaterial);
    const int zeroWidth = digitGlyphs[0].width;
    // For digits 5 wide this is (35 + 2) * 0.5 = 18.5 pixels, which puts the columns between x =
    // 23.5 and x = -22.5.
    const float centre = static_cast<float>(7 * zeroWidth + zeroWidth / 2) * pixelSize * 0.5f;

    int count = 0;
    int advance = 0;
    for (int digit = 0; digit < numberDigits; ++digit) {
        const ParticleGlyph& glyph = digitGlyphs[value % 10];
        for (const Vector2 point : glyph.points) {
            // A heavy font can need more than the pool holds.
            if (count == numberParticles.Count()) numberParticles.push_back(MakeRecord(textLifetime));
            Particle& record = numberParticles[count++];
            record.position = {-((static_cast<float>(advance) + point.x) * pixelSize) - centre, 0,
                               (point.y - baseRow) * pixelSize};
            record.size = pixelSize;
            record.remainingLifetime = record.startLifetime = numberLifetime;
        }
        advance -= glyph.width;
        // Widens the gap after the third and sixth digit from the right, by one pixel at width 5.
        if (digit == 2 || digit == 5) advance -= Mathf::RoundToInt(static_cast<float>(glyph.width) * 0.2f);
        value /= 10;
    }
    // The pool may still hold records of an earlier number with more pixels, so just the ones
    // written now are passed on.
    target.SetParticles(std::span(numberParticles).first(count));
}
