#pragma once

#include "platform/scripting.h"

class AudioSource;

/// Keeps a sound at its own volume times the effects volume, and fades it out over two seconds when the scripted
/// level is completed.
class EffectsVolumeFollower : public Script {
public:
    void Describe(Schema& schema) override;

    void FadeOutOnComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnVolumeChanged(float volume);
    Ref<AudioSource> GetSource();

    float baseVolume = 0;

    Ref<AudioSource> audioSource;
    float effectsVolume = 0;
    bool following = false;
};
