#include "platform/audio/reopening_backend.h"

#include <algorithm>

#include "platform/core/debug.h"

ReopeningBackend::ReopeningBackend(Opener open) : open(std::move(open)) { TryToOpen(); }

void ReopeningBackend::Play(std::span<const Voice> voices) {
    // A device that has played a while is looked for again at once, one that keeps going away not at every frame.
    framesToNextTry = std::max(framesToNextTry - 1, 0);
    if (device && device->IsLost()) {
        // Only one device may be open at a time, so the lost one goes before another is looked for.
        device = nullptr;
        Debug::LogWarning("The sound device went away, so the game is silent until there is one.");
    }
    if (!device && framesToNextTry == 0 && TryToOpen()) Debug::Log("The game has sound again.");
    if (device) device->Play(voices);
}

void ReopeningBackend::ForgetDecoded() {
    if (device) device->ForgetDecoded();
}

bool ReopeningBackend::TryToOpen() {
    device = open();
    framesToNextTry = framesBetween;
    // A machine without sound is not searched, nor the sound library's complaints about it printed, every two seconds
    // for as long as the game runs.
    framesBetween = device ? framesBetweenTries : std::min(2 * framesBetween, mostFramesBetweenTries);
    return device != nullptr;
}
