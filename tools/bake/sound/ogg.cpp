/*
 * Encodes sound to Ogg Vorbis in memory and decodes it again. `EncodeOgg` checks each result by
 * decoding it and measuring the peak, and encodes again at a lower level while that peak is too
 * high. Within `Encoder`, samples pass from analysis blocks to packets to pages, which collect in
 * `bytes`. Headers go first, then any number of `Write` calls, then a single `Finish`.
 */
#include "bake/sound/ogg.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace bake {
namespace {

constexpr float quality = 0.5f;
constexpr float highestDecodedPeak = 0.92f;
constexpr float quieter = 0.9f;
constexpr size_t chunkSamples = 4096;
/// Usually random; fixed so that the same source always bakes to the same bytes.
constexpr int streamSerial = 1;

class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder cannot be set up");
        }
        // The set-up runs from the outside in: the analysis state keeps a pointer to `info`, and
        // the block one to `state`.
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, streamSerial);
        WriteHeaders();
    }

    // A copy would share the library's buffers, and both destructors would free them.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Frees in the reverse order, since the block and the state still refer to what was set up
    // before them.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    // `count` must be above 0, as a count of 0 tells the library that the stream has ended. Each
    // channel must hold `count` samples from `start` on.
    void Write(const Sound& sound, size_t start, size_t count) {
        float** buffers = vorbis_analysis_buffer(&state, count);
        for (const Signal& channel : sound) std::copy_n(channel.begin() + start, count, *buffers++);
        Encode(count);
    }

    std::string Finish() {
        Encode(0);
        // The last page is seldom full, so it has to be forced out.
        TakePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing ends the page here, because Vorbis audio has to begin on a fresh page after the
        // headers.
        TakePages(ogg_stream_flush);
    }

    void Encode(size_t newSamples) {
        vorbis_analysis_wrote(&state, newSamples);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet) == 1) ogg_stream_packetin(&stream, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    // `nextPage` decides how eager this is: `ogg_stream_pageout` gives up a page once enough data
    // has gathered, `ogg_stream_flush` also gives up a partly filled one.
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        while (nextPage(&stream, &page) != 0) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

std::string EncodeAsIs(const Sound& sound) {
    Encoder encoder(sound.size());
    const size_t length = sound.front().size();
    for (size_t start = 0; start < length; start += chunkSamples) {
        encoder.Write(sound, start, std::min(chunkSamples, length - start));
    }
    return encoder.Finish();
}

}  // namespace

std::string EncodeOgg(Sound sound) {
    while (true) {
        std::string ogg = EncodeAsIs(sound);
        if (Peak(DecodeOgg(ogg)) <= highestDecodedPeak) return ogg;
        // The cut applies to the level of the last attempt, so it adds up: 0.8 becomes 0.72, then
        // 0.648. A drive of 0 keeps this plain scaling.
        Master(sound, Peak(sound) * quieter, 0);
    }
}

Sound DecodeOgg(const std::string& ogg) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const auto* bytes = reinterpret_cast<const unsigned char*>(ogg.data());
    // The length counts samples for each channel, not in total, and is negative on failure.
    const int length = stb_vorbis_decode_memory(bytes, ogg.size(), &channels, &rate, &samples);
    if (length < 0) throw std::runtime_error("the encoded sound cannot be decoded");
    Sound sound(channels);
    // The decoder interleaves its channels: in stereo, even positions are left and odd ones right.
    for (int i = 0; i < length * channels; ++i) sound[i % channels].push_back(samples[i] / 32768.0f);
    std::free(samples);
    return sound;
}

}  // namespace bake
