#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_listener.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

/// Plays its clip, and any number of one-shots on top. It ignores the time scale, falls silent when it is disabled,
/// and keeps time without a sound device. Without a clip it plays nothing.
class AudioSource : public Component {
public:
    /// Plays on a temporary object of the open scene.
    static void PlayClipAtPoint(const Shared<AudioClip>& clip, Vector3 position, float volume = 1);
    /// Hands the voices of all sources to the back end and moves them on. The engine calls this once a frame.
    static void UpdateAll(double seconds);

    void Describe(Schema& schema) override;

    /// Resumes when paused; otherwise starts from the beginning, or from a time that has just been set.
    void Play();
    void PlayDelayed(float seconds);
    /// Layers a clip over whatever plays. It follows the source's volume and pitch.
    void PlayOneShot(const Shared<AudioClip>& oneShot, float volumeScale = 1);
    /// Pausing and stopping apply to the one-shots too.
    void Pause();
    void UnPause();
    void Stop();
    /// True while the clip or a one-shot sounds or waits for its delay, and false while paused.
    bool IsPlaying() const;

    const Shared<AudioClip>& GetClip() const { return clip; }
    /// Another clip stops the one that plays, until the next Play.
    void SetClip(Shared<AudioClip> value);

    /// 0 to 1.
    float GetVolume() const { return volume; }
    void SetVolume(float value);
    /// The speed; negative plays backwards.
    float GetPitch() const { return pitch; }
    void SetPitch(float value);
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool GetPlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    /// The position in the clip, in seconds.
    float GetTime() const { return static_cast<float>(main.time); }
    void SetTime(float seconds);
    int GetTimeSamples() const;
    void SetTimeSamples(int samples);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasVoices() const { return main.clip || !oneShots.empty(); }
    void Seek(double seconds);
    void CollectVoices(std::vector<Voice>& voices) const;
    void Advance(double seconds);

    Shared<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays every time the source is enabled.
    bool playOnAwake = false;

    /// Has a clip only while it plays or is paused.
    Voice main;
    std::vector<Voice> oneShots;
    double delay = 0;
    bool isPaused = false;
    bool wasTimeSet = false;
    /// Destroys its object when it falls silent.
    bool isTemporary = false;
};
