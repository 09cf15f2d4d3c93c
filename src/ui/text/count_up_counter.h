#pragma once

#include "platform/scripting.h"

class AudioSource;
class Renderer;
class TextMesh;

enum class CounterMode {
    Number = 0,
    /// "40%"
    Percent = 1,
    /// "3/8"
    OutOfMaximum = 2,
    /// "60%" for a value of 40.
    PercentLeft = 3,
};

/// Runs a number up to its target, with a bar and a tick that rises in pitch, on unscaled time. It is enabled only
/// while it counts. Any of its parts may be missing.
class CountUpCounter : public Script {
public:
    /// The number format of scores, which reads "000 012 345".
    static constexpr std::string_view scoreFormat = "000000000";

    Event<> OnFinished;

    void Describe(Schema& schema) override;

    /// Shows the start value.
    void Setup(int start, int target);
    void SetupWithMaximum(int start, int target, int maximum);
    /// Finishes inside the call when there is nothing to count.
    void Play();
    /// Shortens this count, and drops the delay of later ones.
    void SpeedUp(float factor);

    Ref<TextMesh> text;

protected:
    void Awake() override;
    void Update() override;

private:
    void Finish();
    bool IsComplete() const;
    void UpdatePitch(float progress);
    void ShowValue(int value, float progress);
    std::string GetText(int value) const;
    std::string FormatNumber(int value) const;
    void ShowBar(int value, float progress);

    /// One "0" for each digit that is always written, and a "," to group thousands: "00", "#,##0".
    std::string numberFormat;
    /// A target of this size takes the longest duration.
    int durationReference = 1000;
    Vector2 durationRange{0.5f, 2};
    AnimationCurve durationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float startDelay = 0;
    AnimationCurve countCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve pitchCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<AudioSource> tickSound;
    Vector2 pitchRange{1, 1.5f};
    CounterMode displayMode = CounterMode::Number;
    // The second replaces the first when a count ends on the full amount.
    Ref<GameObject> countingObject;
    Ref<GameObject> doneObject;
    /// Its main texture slides from an offset of -0.5 (empty) to 0.5 (full).
    Ref<Renderer> bar;

    int startValue = 0;
    int targetValue = 0;
    int maximumValue = 0;
    float duration = 0.5f;
    float elapsed = 0;
    float delayLeft = 0;
};
