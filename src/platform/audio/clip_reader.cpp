/*
 * Decodes ranges of a clip's samples with a decoder that stays open between reads, so that
 * consecutive ranges need no seek.
 */
#include "platform/audio/clip_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

ClipReader::ClipReader(const AudioClip& clip) : channelCount(clip.channelCount) {
    if (clip.ogg.empty()) return;
    decoder = stb_vorbis_open_memory(clip.ogg.data(), static_cast<int>(clip.ogg.size()), nullptr, nullptr);
}

ClipReader::~ClipReader() { stb_vorbis_close(decoder); }

std::vector<std::int16_t> ClipReader::Read(int first, int count) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count) * channelCount);
    if (!decoder) return samples;
    if (first != position && !stb_vorbis_seek(decoder, first)) return samples;
    // The decoder returns samples per channel, which may be fewer than asked for at the end; the
    // rest of the buffer stays zero.
    position = first + stb_vorbis_get_samples_short_interleaved(decoder, channelCount, samples.data(),
                                                                static_cast<int>(samples.size()));
    return samples;
}
