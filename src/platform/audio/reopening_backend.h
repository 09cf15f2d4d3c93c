#pragma once

#include <functional>

#include "platform/audio/audio_backend.h"

/// Plays through a device it opens, and opens one again when that goes away (headphones pulled out, the sound server
/// restarted) or when there was none. Play goes on silently in between, and what sounds then carries on from where the
/// sources' own clocks have it.
class ReopeningBackend : public AudioBackend {
public:
    /// Null when there is no device to open.
    using Opener = std::function<Shared<AudioBackend>()>;
    /// Opening takes long on some systems, so it is tried at most once in so many frames.
    static constexpr int framesBetweenTries = 120;
    /// Each try that finds nothing doubles the wait, up to a minute.
    static constexpr int mostFramesBetweenTries = 3600;

    /// Opens a device at once.
    explicit ReopeningBackend(Opener open);

    void Play(std::span<const Voice> voices) override;
    void ForgetDecoded() override;

    /// Null while there is no device.
    AudioBackend* GetDevice() const { return device.get(); }

private:
    bool TryToOpen();

    Opener open;
    Shared<AudioBackend> device;
    int framesToNextTry = 0;
    int framesBetween = framesBetweenTries;
};
