#pragma once

#include "platform/scripting.h"

class AudioSource;
class TextMesh;

/// After a short pause, runs a number up from 0 on unscaled time, with an icon that keeps to its right.
class CountUpText : public Script {
public:
    void Describe(Schema& schema) override;

    void SetTarget(int value) { targetValue = value; }
    void Play() { Restart(); }
    void Restart();
    /// Leaves the number where it is.
    void Stop();

private:
    Routine Count();
    void Show(int value);

    Ref<TextMesh> text;
    Ref<AudioSource> tickSound;
    /// Must end at 1, or the count never does.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 2;
    Ref<Transform> icon;
    float iconGap = 0;

    int targetValue = 0;
};
