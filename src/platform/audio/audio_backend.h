#pragma once

#include <span>

#include "platform/audio/audio_clip.h"

/// One playback of one clip.
struct Voice {
    /// Changes whenever the playback starts or jumps.
    std::uint64_t id = 0;
    Shared<AudioClip> clip;
    /// Seconds into the clip.
    double time = 0;
    float volume = 1;
    /// The speed; negative plays backwards.
    float pitch = 1;
    bool loop = false;
};

/// The back end that makes voices heard. Play never depends on it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Null, as at first, plays silently.
    static void Install(Shared<AudioBackend> backend);
    static AudioBackend* Get();

    /// Everything that sounds from now until the next call. A voice that is new starts at its time, and one that is no
    /// longer listed stops.
    virtual void Play(std::span<const Voice> voices) = 0;
    /// Lets go of what was decoded for clips that do not sound now; they are decoded again when next played.
    virtual void ForgetDecoded() {}
    /// True once the device has gone away, after which nothing it plays is heard.
    virtual bool IsLost() const { return false; }
};
