#pragma once

#include "platform/scripting.h"

class AudioSource;

/// One effect of the sound bank, played as one-shots on a few copies of its prefab.
/// `volume` is always the player's setting, and `factor` takes the place of the entry's own volume factor.
class PooledSound {
public:
    PooledSound() = default;
    explicit PooledSound(Ref<GameObject> prefab) : prefab(prefab) {}

    void Describe(Schema& schema);
    /// False when the prefab has no AudioSource.
    bool Init(Transform& sourceParent);

    void Play(float volume = 1) { PlayVaried(volumeFactor, volume, basePitch); }
    void PlayAt(Vector3 position, float volume);
    void PlayScaled(float factor, float volume) { PlayVaried(factor, volume, basePitch); }
    void PlayAtPitch(float pitch, float volume) { PlayVaried(volumeFactor, volume, pitch); }
    void PlayVaried(float factor, float volume, float pitch) {
        Sound({factor, pitch}, volume, randomise, allowStealing);
    }
    /// Never randomised.
    void PlayExact(float factor, float volume, float pitch) { Sound({factor, pitch}, volume, false, allowStealing); }
    void PlayStealing(float factor, float volume, float pitch) { Sound({factor, pitch}, volume, randomise, true); }
    /// The index counts busy sources, oldest first.
    void StopSource(int index);

    /// Sources count as busy until a play finds none idle.
    bool IsFull() const { return busy.Count() >= maxSources; }
    int GetIdleCount() const { return idle.Count(); }
    float GetBaseVolume() const { return baseVolume; }
    Ref<GameObject> GetPrefab() const { return prefab; }

private:
    struct Tone {
        float factor;
        float pitch;
    };

    /// Gives the source that took the sound, if any did.
    Ref<AudioSource> Sound(Tone tone, float volume, bool drawTone, bool maySteal);
    /// The result is the first idle source.
    Ref<AudioSource> PickSource(bool maySteal, float pitch);
    void RecycleFinished();
    void ReleaseOneAtPitch(float pitch);
    void CreateSource();
    void ReleaseLongestPlaying();
    void Release(int busyIndex);

    Ref<GameObject> prefab;
    float volumeFactor = 1;
    int maxSources = 10;
    /// Scaled seconds, so an effect plays only once while the game stands still.
    float minInterval = 0.1f;
    bool allowStealing = false;
    bool randomise = false;
    Vector2 pitchRange{1, 1};
    Vector2 volumeRange{1, 1};

    double lastPlayTime = 0;
    float baseVolume = 1;
    float basePitch = 1;
    Ref<Transform> parent;
    /// Oldest first.
    List<Ref<AudioSource>> busy;
    List<Ref<AudioSource>> idle;
};
