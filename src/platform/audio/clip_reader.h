#pragma once

#include "platform/audio/audio_clip.h"

struct stb_vorbis;

/// Decodes a clip piece by piece. The clip must outlive the reader.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;
    ~ClipReader();

    /// `count` samples of every channel, interleaved. What cannot be decoded is silence.
    std::vector<std::int16_t> Read(int first, int count);

private:
    friend class AudioClip;

    /// Null for a silent or unreadable clip.
    stb_vorbis* decoder = nullptr;
    int channelCount;
    int position = 0;
};
