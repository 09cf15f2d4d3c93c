#pragma once

#include "platform/input/key_code.h"
#include "platform/scripting.h"

/// Saves numbered screenshots to the profile at a key, for store pictures and trailers: one a press, turning an object
/// a step before each so that a series makes a turntable, or one every `interval` while the key is held.
class ScreenshotKey : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    void Capture();

    KeyCode key = KeyCode::None;
    /// Each pixel of the screen becomes this many on a side.
    int superSize = 1;
    std::string filePrefix = "shot";
    bool repeatWhileHeld = false;
    /// Seconds.
    float interval = 0;
    Ref<Transform> turnTarget;
    /// Degrees, in the target's own space.
    Vector3 turnStep;
    /// The number of the next picture.
    int shotCount = 0;

    float timer = 0;
};
