#pragma once

#include "platform/scripting.h"

class Material;
class ParticleSystem;

/// A text that is drawn with the particles of its object's own system, through the scene's ParticleText.
class ParticleTextLabel : public Script {
public:
    void Describe(Schema& schema) override;

    /// Shows nothing when the scene has no ParticleText.
    void Show(const std::string& text);

    std::string labelText;
    /// World units for one pixel of the font.
    float pixelSize = 0;
    /// Seconds; each particle is given a start lifetime between the two.
    float lifetimeMin = 0;
    float lifetimeMax = 0;
    /// Shows `labelText` at the start.
    bool showOnStart = false;
    /// In place of the font's dotted pixels, which break up over busy ground.
    Shared<Material> material;
    /// Draws the text again behind itself, each pixel larger, so that it has a rim against any ground. It lies on
    /// the label's own transform, and its material is drawn first.
    Ref<ParticleSystem> outline;
    Shared<Material> outlineMaterial;
    /// The outline's pixels, in pixels of the text.
    float outlineSize = 1.8f;

protected:
    void Start() override;
};
