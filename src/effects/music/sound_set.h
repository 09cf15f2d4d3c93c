#pragma once

#include "effects/music/sound_track.h"
#include "foundation/singleton_behaviour.h"

/// Plays music on the sources of its object and its active children, which take turns so that one piece fades in while
/// the last fades out. An operation whose track or clip is missing does nothing.
/// Each `T` is instantiated at the end of sound_set.cpp.
template <class T>
class SoundSet : public SingletonBehaviour<T> {
public:
    /// Mutes or unmutes the whole game.
    static void SetAudioEnabled(bool on);

    void Describe(Schema& schema) override;

    /// Ignored while the current track plays.
    void Play(const Shared<AudioClip>& clip);
    /// Fades out.
    void Stop();
    void FadeOut(float seconds);
    /// Cross-fades to the next track.
    void PlayNext(const Shared<AudioClip>& clip);
    void PlayClipIndex(int index) { PlayNext(GetClip(index)); }
    void NextClip();
    /// Resumes the current track.
    void CallCurrentA();
    /// Silences the current track at once.
    void CallCurrentB();
    /// Sets the volume of every track.
    void ForEachItem(float volume);
    void OnVolumeChanged(float volume) { ForEachItem(volume); }
    /// Replaces a clip by a file of `sounds/music/`, a frame later. The clip at index 0 also starts.
    void LoadClip(std::string name, int index);

    /// The full volume of the current track.
    float GetCurrentLevel() const { return tracks.empty() ? 0 : tracks[currentTrack].GetVolume(); }
    const List<Shared<AudioClip>>& GetClips() const { return clipsInUse; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// The set is registered and its tracks are bound.
    virtual void OnInit() {}

    /// Null when there is none.
    Shared<AudioClip> GetClip(int index) const { return clipsInUse.HasIndex(index) ? clipsInUse[index] : nullptr; }
    void PlayCurrentClip() { Play(GetClip(clipIndex)); }
    /// Makes the next track the current one, without touching either.
    void AdvanceTrack();

    List<Shared<AudioClip>> clips;
    List<Shared<AudioClip>> clipsInUse;

private:
    void BindItem(AudioSource& source);
    Routine LoadClipRoutine(std::string name, int index);

    float fadeInTime = 2;
    float fadeOutTime = 1;
    AnimationCurve fadeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool playOnStart = true;
    int clipIndex = 0;

    List<SoundTrack> tracks;
    int currentTrack = 0;
};
