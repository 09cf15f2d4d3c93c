#pragma once

#include "platform/core/time.h"

/// The frame loop. It knows no window: `main`, the pilot and the tests all drive it the same way.
class Engine {
public:
    static constexpr double frameSeconds = 1.0 / Time::framesPerSecond;

    static void RunFrame(double seconds = frameSeconds);

    /// Tells every script, and saves what they write. The caller runs no frames while paused.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// The machine's sleep is a pause: the scripts save as it began and count it as they wake. RunFrame calls this.
    /// True when it paused over one.
    static bool PassSleep();

    /// Asks whoever runs the frames to stop and call Shutdown.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Pauses, sends OnApplicationQuit, destroys every scene and saves.
    static void Shutdown();
};
