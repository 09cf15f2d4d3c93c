#pragma once

#include "platform/scripting.h"

class AnimationSequencer;
class CountUpCounter;
class Material;
class Renderer;
class TextMesh;

/// One line of the results: a statistic that counts up, and the bonus that it may earn.
class ResultsRow : public Script {
public:
    void Describe(Schema& schema) override;

    void HideValues() const;
    /// Lights the row and plays the bonus in. Without an amount the bonus keeps its authored text.
    void ShowBonus(std::optional<int> amount, Color highlight) const;

    Ref<CountUpCounter> counter;
    /// On the bonus text's object, where it starts by itself.
    Ref<AnimationSequencer> sequencer;

private:
    Ref<TextMesh> label;
    /// Its object also holds the sound.
    Ref<TextMesh> bonusText;
    Ref<Renderer> icon;
    Shared<Material> highlightMaterial;
};
