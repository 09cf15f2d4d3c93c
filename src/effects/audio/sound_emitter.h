#pragma once

#include "platform/scripting.h"

class AudioClip;
class AudioSource;

/// Plays its object's source at the effects or the music volume. Without a source it plays a sound of the bank.
class SoundEmitter : public Script {
public:
    void Describe(Schema& schema) override;

    /// Without a clip the source keeps its own. The bank's sound ignores all three.
    void Play(const Shared<AudioClip>& clip = nullptr, float factor = 1, float pitch = 1);
    void Stop();
    /// Lasts until the next Play or change of the setting.
    void SetVolume(float factor);
    /// Takes the start over from the source, which would begin at the wrong volume.
    void FixPlayOnAwake();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnVolumeChanged(float volume);

    bool playOnStart = false;
    bool useMusicVolume = false;
    Ref<GameObject> fallbackSound;

    Ref<AudioSource> source;
    float baseVolume = 1;
    float currentVolume = 1;
};
