#include "platform/desktop/openal_backend.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>

#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/first_use.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

// A sanitized build's allocator lays out the mixer's memory otherwise, and checks every read of memory it did not hand
// out, so the table is looked for only in a plain build.
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#define VELTRANE_GIVES_BACK_VOICES 1
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef VELTRANE_GIVES_BACK_VOICES
#endif
#endif
#endif

namespace {

/// Longer clips are streamed, as decoding them at once would be a hitch.
constexpr float maxWholeSeconds = 3;

bool IsLong(const Voice& voice) { return voice.clip->GetLength() > maxWholeSeconds; }

/// Music and loops first, since their absence is noticed most; then the loudest, then the newest.
std::vector<const Voice*> ChooseVoices(std::span<const Voice> voices) {
    std::vector<const Voice*> chosen;
    for (const Voice& voice : voices) chosen.push_back(&voice);
    if (chosen.size() <= OpenAlBackend::maxVoices) return chosen;
    std::ranges::sort(chosen, std::greater(), [](const Voice* voice) {
        return std::tuple(voice->volume > 0 && (voice->loop || IsLong(*voice)), voice->volume, voice->id);
    });
    chosen.resize(OpenAlBackend::maxVoices);
    return chosen;
}

#ifdef VELTRANE_GIVES_BACK_VOICES

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

/// A line of /proc/self/maps that names private memory of no file, nor the heap or the stack.
std::optional<Mapping> ReadAnonymousMapping(const std::string& line) {
    Mapping mapping;
    char access[5] = {};
    unsigned long offset = 0, inode = 0;
    char device[16] = {};
    if (std::sscanf(line.c_str(), "%lx-%lx %4s %lx %15s %lu", &mapping.start, &mapping.end, access, &offset, device,
                    &inode) != 6)
        return std::nullopt;
    const bool isAnonymous = std::string_view(access) == "rw-p" && inode == 0 && line.find('[') == std::string::npos;
    return isAnonymous ? std::optional(mapping) : std::nullopt;
}

/// A new context's mixer zeroes a table of 256 voices at once, some 7.4 MiB, and then keeps it all resident, while the
/// game plays at most `maxVoices`. The table is a block of its own that starts with the voices' addresses, each
/// within the block one voice's size after the last. The system joins mappings that touch, so the block may be
/// followed in its mapping by others, which may be in use: the answer is where the voices that the table names end,
/// nothing when the mapping starts with no such table.
std::optional<std::uintptr_t> FindVoicesEnd(const Mapping& mapping) {
    // Where the allocator puts a block of its own in a mapping.
    constexpr std::uintptr_t blockOffset = 16;
    const auto* const words = reinterpret_cast<const std::uintptr_t*>(mapping.start + blockOffset);
    const std::uintptr_t tableEnd = mapping.start + blockOffset + OpenAlBackend::maxVoices * sizeof(std::uintptr_t);
    if (words[0] < tableEnd || words[1] <= words[0] || words[1] >= mapping.end) return std::nullopt;
    const std::uintptr_t voiceSize = words[1] - words[0];
    // The addresses end before the first voice, and each names a voice that the mapping holds whole.
    std::size_t count = 1;
    const auto* const lastWord = reinterpret_cast<const std::uintptr_t*>(words[0]) - 1;
    while (words + count <= lastWord && words[count] - words[count - 1] == voiceSize &&
           words[count] <= mapping.end - voiceSize)
        ++count;
    if (count < OpenAlBackend::maxVoices) return std::nullopt;
    return words[0] + count * voiceSize;
}

bool IsZero(std::uintptr_t page, std::size_t size) {
    const auto* const words = reinterpret_cast<const std::uint64_t*>(page);
    return std::all_of(words, words + size / sizeof(std::uint64_t), [](std::uint64_t word) { return word == 0; });
}

/// Gives the system back the pages of the voice table that hold only zeros, which read as zeros again when a voice
/// comes to use them. The mixer, which runs already, writes only to the voices of sources that play, and none does yet.
void GiveBackIdleVoices() {
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::optional<Mapping> mapping = ReadAnonymousMapping(line);
        const std::optional<std::uintptr_t> voicesEnd = mapping ? FindVoicesEnd(*mapping) : std::nullopt;
        if (!voicesEnd) continue;
        // A page that the last voice shares with what follows it is kept.
        for (std::uintptr_t page = mapping->start; page + pageSize <= *voicesEnd; page += pageSize) {
            if (IsZero(page, pageSize)) madvise(reinterpret_cast<void*>(page), pageSize, MADV_DONTNEED);
        }
    }
}

#endif

}  // namespace

struct OpenAlBackend::Device {
    ALCdevice* handle;
    ALCcontext* context = nullptr;

    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device(std::move(device)) {}

OpenAlBackend::~OpenAlBackend() = default;

Shared<OpenAlBackend> OpenAlBackend::OpenDevice() { return Open(std::make_unique<Device>(alcOpenDevice(nullptr)), {}); }

Shared<OpenAlBackend> OpenAlBackend::OpenLoopback() {
    return Open(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                 loopbackFrequency});
}

Shared<OpenAlBackend> OpenAlBackend::Open(std::unique_ptr<Device> device, std::vector<int> attributes) {
    if (!device->handle) return nullptr;
    // The limiter turns the mix down where many sounds would add up to more than the device can play. No sound goes to
    // an effect, and each of the mixer's voices, which it makes some hundreds of at once, would keep room for sends.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
#ifdef VELTRANE_GIVES_BACK_VOICES
    GiveBackIdleVoices();
#endif
    return Shared<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

void OpenAlBackend::Play(std::span<const Voice> voices) {
    const std::vector<const Voice*> chosen = ChooseVoices(voices);
    std::erase_if(channels, [&](const auto& entry) {
        const auto voice = std::ranges::find(chosen, entry.first, &Voice::id);
        return voice == chosen.end() || !entry.second.CanPlay(**voice);
    });
    for (const Voice* voice : chosen) {
        if (const auto channel = channels.find(voice->id); channel != channels.end()) {
            channel->second.Update(*voice);
        } else {
            channels.try_emplace(voice->id, *voice, GetWholeBuffer(*voice));
        }
    }
}

Shared<OpenAlBuffer> OpenAlBackend::GetWholeBuffer(const Voice& voice) {
    if (IsLong(voice) || voice.pitch < 0) return nullptr;
    if (const auto found = decoded.find(voice.clip); found != decoded.end()) return found->second;
    std::erase_if(decoded, [](const auto& entry) { return entry.first.use_count() == 1; });
    const AudioClip& clip = *voice.clip;
    const FirstUse::Span span(FirstUse::Kind::Sound, [&] { return clip.GetName(); });
    return decoded[voice.clip] = std::make_shared<OpenAlBuffer>(clip, ClipReader(clip).Read(0, clip.GetSampleCount()));
}

// A channel that plays holds its own buffer, which goes when it falls silent.
void OpenAlBackend::ForgetDecoded() { decoded.clear(); }

bool OpenAlBackend::IsLost() const {
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(device->handle, ALC_CONNECTED, 1, &isConnected);
    return isConnected == ALC_FALSE;
}

std::vector<float> OpenAlBackend::Mix(int count) {
    std::vector<float> samples(static_cast<std::size_t>(count) * 2);
    alcRenderSamplesSOFT(device->handle, samples.data(), count);
    return samples;
}
