#pragma once

#include <optional>

#include "platform/audio/audio_backend.h"
#include "platform/audio/clip_reader.h"

/// An OpenAL buffer of decoded samples.
class OpenAlBuffer {
public:
    OpenAlBuffer(const AudioClip& clip, const std::vector<std::int16_t>& samples);
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer();

    unsigned GetName() const { return name; }

private:
    unsigned name = 0;
};

/// An OpenAL source that plays one voice for as long as it lives.
class OpenAlChannel {
public:
    /// Plays from `whole`, the decoded clip, or without it decodes a little ahead of what is heard.
    OpenAlChannel(const Voice& voice, Shared<OpenAlBuffer> whole);
    OpenAlChannel(const OpenAlChannel&) = delete;
    OpenAlChannel& operator=(const OpenAlChannel&) = delete;
    ~OpenAlChannel();

    /// False when the voice has turned around, which takes a new channel.
    bool CanPlay(const Voice& voice) const { return isBackwards == (voice.pitch < 0); }
    void Update(const Voice& voice);

private:
    void Stream(bool loop);
    bool QueueNextPiece(bool loop);

    Shared<AudioClip> clip;
    bool isBackwards;
    unsigned source = 0;
    /// The whole clip, or the queued pieces of a stream from the oldest on.
    std::vector<Shared<OpenAlBuffer>> buffers;
    std::optional<ClipReader> stream;
    /// The sample at which the next piece starts, or ends when playing backwards.
    int cursor;
    /// What the library was last told; each change makes its mixer work the voice out again.
    float gain = -1;
    float speed = -1;
    std::optional<bool> looping;
};
