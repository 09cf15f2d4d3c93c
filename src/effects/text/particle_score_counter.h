#pragma once

#include "effects/text/score_counter.h"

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
};
