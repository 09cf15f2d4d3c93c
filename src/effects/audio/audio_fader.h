#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class AudioSource;

/// Keeps its object's source at the effects volume, fades its volume and pitch on scaled time, and fades it out when
/// the level is left or over. Enabled only while it fades.
class AudioFader : public Script {
public:
    Event<> OnFinished;

    void Describe(Schema& schema) override;

    /// The volume is relative to the effects volume.
    void FadeTo(float volume, float pitch, float seconds);
    void FadeToConfigured() { FadeTo(targetVolume, targetPitch, duration); }
    /// Volume, pitch and seconds.
    void FadeToValues(const List<float>& values) { FadeTo(values[0], values[1], values[2]); }
    void FadeOutOnQuit();
    void SetEffectsVolume(float volume);

    /// The configured fade.
    float targetVolume = 0;
    float targetPitch = 0;
    float duration = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool fadeOnWake = false;
    bool linearFadeOnQuit = false;

    Ref<AudioSource> source;
    float relativeVolume = 1;
    float volumeFrom = 0;
    float volumeTo = 0;
    float pitchFrom = 1;
    float pitchTo = 1;
    float fadeDuration = 0;
    float progress = 0;
};
