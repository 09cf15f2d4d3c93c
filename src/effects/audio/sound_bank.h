#pragma once

#include "effects/audio/pooled_sound.h"
#include "foundation/singleton_behaviour.h"

class PickupBase;

/// Plays the short effects. A sound is named by its prefab, an object with an AudioSource; one that is unset or not
/// registered is silent. A `factor` takes the place of the volume factor of the sound's entry.
class SoundBank : public SingletonBehaviour<SoundBank> {
public:
    static constexpr int executionOrder = -100;

    void Describe(Schema& schema) override;

    void PlayClip(Ref<GameObject> sound);
    void PlayClipAt(Ref<GameObject> sound, Vector3 position);
    void PlayClipScaled(Ref<GameObject> sound, float factor);
    void PlayClipAtPitch(Ref<GameObject> sound, float pitch);
    void PlayClipVaried(Ref<GameObject> sound, float factor, float pitch);
    /// Ignores the entry's random ranges.
    void PlayClipExact(Ref<GameObject> sound, float factor, float pitch);
    /// Takes a busy source when there is no other.
    void PlayClipStealing(Ref<GameObject> sound, float factor, float pitch);
    void PlayClipAtMusicVolume(Ref<GameObject> sound);
    /// Stops the oldest source of the sound.
    void StopClip(Ref<GameObject> sound);
    /// The volume of the prefab's source; 1 for an unknown sound.
    float GetClipVolume(Ref<GameObject> sound);

protected:
    void Awake() override;
    /// Runs only while a chain of coins does.
    void Update() override;

private:
    void RegisterEntries();
    void Register(PooledSound entry);
    PooledSound* Find(Ref<GameObject> sound);

    void OnPickupCollected(PickupBase& pickup);
    void HandleLevelCompleted();
    void HandleLevelEnded();
    void SetVolume(float value) { volume = value; }
    void SetLowResMode(bool on) { isLowRes = on; }

    /// Coins collected in a row rise by `chainStep` through this range.
    Vector2 chainPitchRange{1, 1};
    float chainStep = 0.2f;
    float chainResetTime = 1;
    /// The level was won.
    Ref<GameObject> levelEndedSound;
    /// The level was lost.
    Ref<GameObject> levelCompletedSound;
    Ref<GameObject> lowResLevelEndedSound;
    Ref<GameObject> lowResLevelCompletedSound;
    List<PooledSound> entries;
    /// Prefabs in this folder that have no entry are registered with the defaults.
    std::string folder;

    float chainPitch = 1;
    float chainTimer = 0;
    float volume = 1;
    bool isLowRes = false;
    std::unordered_map<Ref<GameObject>, PooledSound> registry;
};
