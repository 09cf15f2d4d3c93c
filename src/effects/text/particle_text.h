#pragma once

#include <map>

#include "platform/particles/particle.h"
#include "platform/scripting.h"

class Material;
class ParticleSystem;
class ParticleTextLabel;
class Texture2D;

/// The lit pixels of one character of a pixel font.
struct ParticleGlyph {
    /// Column from the left and row from the top.
    List<Vector2> points;
    /// Pixels, with the gap to the next character.
    int width = 0;
};

/// Writes texts and numbers in a pixel font whose every lit pixel is a particle. Its two font textures have seven
/// rows of glyphs, from the top row down, above an empty bottom row; any red at all lights a pixel. The last one to
/// wake serves the whole scene.
class ParticleText : public Script {
public:
    static constexpr int glyphRows = 7;

    static inline Ref<ParticleText> Instance;

    void Describe(Schema& schema) override;

    /// Draws the characters that the font has on the label's particle system, centred on it; others are skipped.
    void ShowText(const std::string& text, ParticleTextLabel& label);
    /// Draws nine digits with leading zeros on `target`, in groups of three. `pixelSize` is in world units.
    void ShowNumber(int value, ParticleSystem& target, float pixelSize);

    static ParticleGlyph ReadGlyph(const Texture2D& texture, int firstColumn, int width);

    const Shared<Material>& GetTextMaterial() const { return textMaterial; }
    /// The records that numbers are drawn with. It grows when a number needs more.
    int GetNumberPoolSize() const { return numberParticles.Count(); }

protected:
    void Awake() override;

private:
    void BuildGlyphs();

    Shared<Texture2D> glyphTexture;
    Shared<Texture2D> digitTexture;
    /// Replaced by a copy at wake, which every text of the scene then shares.
    Shared<Material> textMaterial;

    std::map<char, ParticleGlyph> glyphs;
    List<ParticleGlyph> digitGlyphs;
    List<Particle> numberParticles;
    List<Particle> textParticles;
    int textCursor = 0;
};
