#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/assets/asset.h"

/// A sound or a piece of music. It stays compressed in memory until a device plays it.
class AudioClip : public Asset {
public:
    static constexpr const char* folder = "sounds";
    static constexpr const char* extension = ".ogg";

    static Shared<AudioClip> LoadFile(const std::filesystem::path& file);
    /// Null unless the bytes are mono or stereo Ogg Vorbis.
    static Shared<AudioClip> FromOgg(std::vector<std::uint8_t> bytes);
    static Shared<AudioClip> CreateSilent(float seconds);
    /// A second of silence in place of a sound file that cannot be read.
    static Shared<AudioClip> MakeStandIn() { return CreateSilent(1); }

    /// Seconds.
    float GetLength() const { return static_cast<float>(sampleCount) / static_cast<float>(frequency); }
    /// Of one channel.
    int GetSampleCount() const { return sampleCount; }
    /// Samples a second.
    int GetFrequency() const { return frequency; }
    int GetChannelCount() const { return channelCount; }

private:
    friend class ClipReader;

    /// Empty for a silent clip.
    std::vector<std::uint8_t> ogg;
    int sampleCount = 0;
    int frequency = 44100;
    int channelCount = 1;
};
