#pragma once

#include "effects/text/score_counter.h"

class Material;
class ParticleSystem;

/// The level's score in particle digits. On presets without particle labels it hands over to its text twin.
class ParticleScoreCounter : public ScoreCounter {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Draw(int value) override;
    Ref<Transform> GetWobbleTransform() override;

private:
    Ref<ParticleSystem> scoreDigits;
    /// World units for one pixel of the digits.
    float pixelSize = 0.001f;
    /// The TextScoreCounter, switched on in place of this one.
    Ref<GameObject> fallbackObject;
    /// In place of the font's own look, whose rimmed pixels suit short labels better than a row of nine digits.
    Shared<Material> digitMaterial;
    /// Draws the digits again behind themselves, each pixel larger, which rims the strokes so that they read on
    /// sand, stone and sea alike. It lies on the digits' own transform, and its material is drawn first.
    Ref<ParticleSystem> outline;
    Shared<Material> outlineMaterial;
    /// The outline's pixels, in pixels of the digits.
    float outlineSize = 1.8f;
};
