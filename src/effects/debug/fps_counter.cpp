/*
 * Counts frames over short windows of real time and keeps the latest, lowest and highest rates for
 * ShowText to write. Start marks the whole object for destruction before it schedules that text.
 */
#include "effects/debug/fps_counter.h"

#include "platform/input/input.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(FpsCounter);

namespace {

constexpr float firstDisplayDelay = 5;
constexpr float displayInterval = 0.5f;
constexpr int rightButton = 1;

}  // namespace

void FpsCounter::Describe(Schema& schema) { schema.Field("interval", interval); }

void FpsCounter::Start() {
    Destroy(GetGameObject());
    InvokeRepeating(&FpsCounter::ShowText, firstDisplayDelay, displayInterval);
}

void FpsCounter::Update() {
    ++frames;
    if (const double now = Time::GetPreciseRealtimeSinceStartup(); now > lastTime + interval) {
        // Divides by the time that really passed, not by `interval`: 6 frames in 0.12 s give 50.
        // The exchange starts the next window at 0 frames.
        rate = static_cast<float>(std::exchange(frames, 0) / (now - lastTime));
        lastTime = now;
        minRate = std::min(minRate, rate);
        maxRate = std::max(maxRate, rate);
    }
    if (Input::GetMouseButtonDown(rightButton)) ForgetExtremes();
}

void FpsCounter::ForgetExtremes() {
    // Starts high so that the next rate below 1000 becomes the minimum.
    minRate = noMinimum;
    maxRate = 0;
}

void FpsCounter::ShowText() {
    // What was measured while the scene loaded says nothing about play.
    if (!std::exchange(wasShown, true)) ForgetExtremes();
    GetComponent<TextMesh>()->SetText(Text::Format("min {:.1f}  now {:.1f}  max {:.1f}", minRate, rate, maxRate));
}
