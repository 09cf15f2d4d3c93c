#pragma once

#include <map>

#include "platform/desktop/openal_channel.h"

/// Sound through OpenAL Soft. Only one can exist at a time.
class OpenAlBackend : public AudioBackend {
public:
    /// Beyond this, the quietest short sounds are left out.
    static constexpr std::size_t maxVoices = 48;
    static constexpr int loopbackFrequency = 44100;

    /// Null when the machine has no sound device.
    static Shared<OpenAlBackend> OpenDevice();
    /// Mixes only when Mix is called. Null when OpenAL cannot do that.
    static Shared<OpenAlBackend> OpenLoopback();

    ~OpenAlBackend() override;

    void Play(std::span<const Voice> voices) override;
    void ForgetDecoded() override;
    bool IsLost() const override;
    /// The next `count` samples of a loopback device, left and right interleaved.
    std::vector<float> Mix(int count);

private:
    struct Device;

    explicit OpenAlBackend(std::unique_ptr<Device> device);
    static Shared<OpenAlBackend> Open(std::unique_ptr<Device> device, std::vector<int> attributes);

    /// Null for a voice that has to be streamed.
    Shared<OpenAlBuffer> GetWholeBuffer(const Voice& voice);

    std::unique_ptr<Device> device;
    std::map<Shared<AudioClip>, Shared<OpenAlBuffer>> decoded;
    std::map<std::uint64_t, OpenAlChannel> channels;
};
