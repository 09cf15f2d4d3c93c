/*
 * Watches one key and saves numbered pictures in one of two modes: while it is held, a timer
 * spaces the shots; otherwise each press turns the target, if one is set, and takes one.
 */
#include "effects/debug/screenshot_key.h"

#include "platform/input/input.h"
#include "platform/services/application.h"

VELTRANE_COMPONENT(ScreenshotKey);

void ScreenshotKey::Describe(Schema& schema) {
    schema.Field("key", key);
    schema.Field("superSize", superSize);
    schema.Field("filePrefix", filePrefix);
    schema.Field("repeatWhileHeld", repeatWhileHeld);
    schema.Field("interval", interval);
    schema.Field("turnTarget", turnTarget);
    schema.Field("turnStep", turnStep);
    schema.Field("shotCount", shotCount);
}

void ScreenshotKey::Update() {
    if (repeatWhileHeld) {
        if (!Input::GetKey(key)) return;
        timer += Time::GetDeltaTime();
        // The timer keeps its value when the key is released, so the next hold resumes the count.
        // An interval of 0 takes a picture in every frame held.
        if (timer < interval) return;
        timer = 0;
        Capture();
    } else if (Input::GetKeyDown(key)) {
        if (turnTarget) turnTarget->Rotate(turnStep);
        Capture();
    }
}

void ScreenshotKey::Capture() {
    Application::CaptureScreenshot(Text::Format("{}{}.png", filePrefix, shotCount), superSize);
    ++shotCount;
}
