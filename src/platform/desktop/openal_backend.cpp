#include "platform/desktop/openal_backend.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>

#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/first_use.h"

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

std::vector<float> OpenAlBackend::Mix(int count) {
    std::vector<float> samples(static_cast<std::size_t>(count) * 2);
    alcRenderSamplesSOFT(device->handle, samples.data(), count);
    return samples;
}
