#pragma once

#include "effects/text/score_counter.h"

class TextMesh;

/// The level's score in a text mesh over its shadow, for presets that draw no particle labels.
class TextScoreCounter : public ScoreCounter {
public:
    void Describe(Schema& schema) override;

    /// Nine digits in groups of three, as the particle digits show them.
    void SetText(int value);

protected:
    void Start() override;
    void Draw(int value) override { SetText(value); }
    Ref<Transform> GetWobbleTransform() override { return wobbleTransform; }

private:
    Ref<Transform> wobbleTransform;
    Ref<TextMesh> mainText;
    Color mainColor = Color::white;
    Ref<TextMesh> shadowText;
    Color shadowColor = Color::black;
};
