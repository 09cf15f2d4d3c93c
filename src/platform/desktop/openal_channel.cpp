/*
 * Plays one voice through an OpenAL source, either from a buffer that holds the whole clip or from
 * a queue of short pieces decoded as it goes. Each Update passes on changed gain and pitch, and
 * for a stream also swaps played pieces for new ones. A stream therefore depends on regular Update
 * calls: when they stop, the queue runs dry and the source falls silent.
 */
#include "platform/desktop/openal_channel.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

namespace {

// Two seconds ahead outlast a scene load, and a few pieces a frame keep the start of a stream from being a hitch.
constexpr int piecesPerSecond = 4;
constexpr std::size_t maxQueuedPieces = 8;
constexpr int maxPiecesPerUpdate = 3;

int GetProperty(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

// Reversing the whole array also swaps left and right, so stereo pairs are swapped back: L0 R0 L1
// R1 becomes R1 L1 R0 L0, then L1 R1 L0 R0.
void Reverse(std::vector<std::int16_t>& samples, int channelCount) {
    std::ranges::reverse(samples);
    if (channelCount == 1) return;
    for (std::size_t i = 0; i < samples.size(); i += 2) std::swap(samples[i], samples[i + 1]);
}

}  // namespace

OpenAlBuffer::OpenAlBuffer(const AudioClip& clip, const std::vector<std::int16_t>& samples) {
    alGenBuffers(1, &name);
    alBufferData(name, clip.GetChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.GetFrequency());
}

OpenAlBuffer::~OpenAlBuffer() { alDeleteBuffers(1, &name); }

OpenAlChannel::OpenAlChannel(const Voice& voice, Shared<OpenAlBuffer> whole)
    : clip(voice.clip),
      isBackwards(voice.pitch < 0),
      cursor(std::min(static_cast<int>(voice.time * clip->GetFrequency()), clip->GetSampleCount() - 1)) {
    alGenSources(1, &source);
    if (whole) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(whole->GetName()));
        alSourcei(source, AL_SAMPLE_OFFSET, cursor);
        buffers.push_back(std::move(whole));
    } else {
        stream.emplace(*clip);
    }
    // Sets gain and pitch before the first sound; a stream also fills its queue and starts itself
    // here.
    Update(voice);
    if (!stream) alSourcePlay(source);
}

// The source goes before the buffers, since OpenAL refuses to delete a buffer that a source still
// uses.
OpenAlChannel::~OpenAlChannel() { alDeleteSources(1, &source); }

void OpenAlChannel::Update(const Voice& voice) {
    if (voice.volume != gain) alSourcef(source, AL_GAIN, gain = voice.volume);
    if (std::abs(voice.pitch) != speed) alSourcef(source, AL_PITCH, speed = std::abs(voice.pitch));
    if (stream) {
        Stream(voice.loop);
    } else if (voice.loop != looping) {
        alSourcei(source, AL_LOOPING, *(looping = voice.loop));
    }
}

void OpenAlChannel::Stream(bool loop) {
    // Read first: a source that runs dry in between would otherwise restart with pieces it has already played.
    const bool isPlaying = GetProperty(source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = GetProperty(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source, 1, &name);
        // Pieces are unqueued oldest first, so the front entry is the one just released.
        buffers.erase(buffers.begin());
    }
    for (int i = 0; i < maxPiecesPerUpdate && buffers.size() < maxQueuedPieces; ++i) {
        if (!QueueNextPiece(loop)) break;
    }
    if (!isPlaying && !buffers.empty()) alSourcePlay(source);
}

bool OpenAlChannel::QueueNextPiece(bool loop) {
    const int total = clip->GetSampleCount();
    if (cursor == (isBackwards ? 0 : total)) {
        if (!loop) return false;
        // Jumps to the opposite end: total becomes 0 forwards, 0 becomes total backwards.
        cursor = total - cursor;
    }
    // At 44100 Hz a piece has 11026 samples, so 30000 samples split into 11026, 11026 and 7948.
    const int count = std::min(clip->GetFrequency() / piecesPerSecond + 1, isBackwards ? cursor : total - cursor);
    std::vector<std::int16_t> samples = stream->Read(isBackwards ? cursor - count : cursor, count);
    if (isBackwards) Reverse(samples, clip->GetChannelCount());
    cursor += isBackwards ? -count : count;

    buffers.push_back(std::make_shared<OpenAlBuffer>(*clip, samples));
    const ALuint name = buffers.back()->GetName();
    alSourceQueueBuffers(source, 1, &name);
    return true;
}
