/*
 * Counts a text up to its target in a coroutine that Restart begins anew and Stop ends; the target
 * is read again on each frame of the count, so a change midway moves its end.
 */
#include "ui/text/count_up_text.h"

#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(CountUpText);

namespace {

constexpr int pauseFrames = 6;
constexpr float pauseSeconds = 0.5f;

}  // namespace

void CountUpText::Describe(Schema& schema) {
    schema.Field("text", text);
    schema.Field("tickSound", tickSound);
    schema.Field("curve", curve);
    schema.Field("duration", duration);
    schema.Field("icon", icon);
    schema.Field("iconGap", iconGap);
    schema.Method("SetTarget", &CountUpText::SetTarget);
    schema.Method("Play", &CountUpText::Play);
    schema.Method("Restart", &CountUpText::Restart);
    schema.Method("Stop", &CountUpText::Stop);
}

void CountUpText::Restart() {
    StopAllCoroutines();
    StartCoroutine(Count());
}

void CountUpText::Stop() {
    if (tickSound) tickSound->Stop();
    StopAllCoroutines();
}

Routine CountUpText::Count() {
    if (text) text->SetText("");
    for (int i = 0; i < pauseFrames; ++i) co_await NextFrame{};
    co_await WaitForSeconds{pauseSeconds};
    if (tickSound) tickSound->Play();

    float elapsed = 0;
    // A target of 0 or less skips the loop and is shown at once by the last line.
    for (int shown = 0; shown < targetValue;) {
        elapsed += Time::GetUnscaledDeltaTime();
        const float progress = curve.Evaluate(Mathf::Clamp01(elapsed / duration));
        // With a linear curve, a duration of 2 and a target of 200, 0.5 s gives a progress of 0.25
        // and shows 50.
        shown = Mathf::RoundToInt(Mathf::Lerp(0, static_cast<float>(targetValue), progress));
        Show(shown);
        co_await NextFrame{};
    }
    Show(targetValue);
}

void CountUpText::Show(int value) {
    if (!text) return;
    text->SetText(std::to_string(value));
    // The bounds are read after the new text is set, so that the icon follows the width of this
    // number.
    if (icon) icon->SetLocalPosition({text->GetBounds().GetSize().x + iconGap, icon->GetLocalPosition().y, 0});
}
