/*
 * Makes clips from Ogg Vorbis bytes or from silence. The bytes stay compressed: a decoder is
 * opened just long enough to read the rate, channels and length. LoadFile turns the null that
 * FromOgg gives for unusable bytes into a ContentError.
 */
#include "platform/audio/audio_clip.h"

#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/assets/content_node.h"
#include "platform/audio/clip_reader.h"
#include "platform/math/mathf.h"

Shared<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    Shared<AudioClip> clip = FromOgg(std::move(bytes));
    if (!clip) throw ContentError(file.string() + ": not a mono or stereo Ogg Vorbis sound");
    return clip;
}

Shared<AudioClip> AudioClip::FromOgg(std::vector<std::uint8_t> bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->ogg = std::move(bytes);
    // The decoder reads straight from the clip's bytes, so they must be in place first.
    const ClipReader reader(*clip);
    if (!reader.decoder) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(reader.decoder);
    clip->frequency = static_cast<int>(info.sample_rate);
    clip->channelCount = info.channels;
    clip->sampleCount = static_cast<int>(stb_vorbis_stream_length_in_samples(reader.decoder));
    return clip->channelCount <= 2 && clip->frequency > 0 && clip->sampleCount > 0 ? clip : nullptr;
}

Shared<AudioClip> AudioClip::CreateSilent(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    // At least one sample, since a looping source divides by the duration. One second gives 44100.
    clip->sampleCount = std::max(1, Mathf::RoundToInt(seconds * static_cast<float>(clip->frequency)));
    return clip;
}
