/*
 * Ages shakes and flashes and works out what they give at that moment. A shake stores its offset
 * and rotation as it advances, while a flash derives its colour from the time left when asked.
 */
#include "effects/camera/shake_records.h"

namespace {

/// From 1 at the start to 0 at the end.
float ShareLeft(float timeLeft, float duration) { return timeLeft > 0 ? timeLeft / duration : 0; }

}  // namespace

void ShakePreset::Describe(Schema& schema) {
    schema.Field("level", level);
    schema.Field("duration", duration);
    schema.Field("amplitude", amplitude);
    schema.Field("frequency", frequency);
    schema.Field("flash", flash);
    schema.Field("radius", radius);
    schema.Field("factorMin", factorMin);
    schema.Field("factorMax", factorMax);
}

void ShakeRecord::Advance(float seconds) {
    timeLeft -= seconds;
    const float share = ShareLeft(timeLeft, duration);
    const float decay = share * share;
    const float phase = frequency * timeLeft;
    // Halfway through, decay is 0.25, so an amplitude of 2 circles at a radius of 0.5. Decay
    // scales the angle as well, so the circling slows down.
    if (amplitude > 0) offset = Vector3{std::cos(decay * phase), 0, std::sin(decay * phase)} * (decay * amplitude);
    if (rotationAmplitude > Mathf::Epsilon) {
        rotation = Quaternion::Euler(Vector3{std::cos(phase), std::sin(phase), 0} * rotationAmplitude);
    }
}

Color FlashRecord::GetColour() const {
    const float share = ShareLeft(timeLeft, duration);
    float strength = share;
    // At half time the strength is 0.5 for Linear, 0.25 for Quadratic and 0.125 for Cubic.
    if (fadeMode != FadeMode::Linear) strength *= share;
    if (fadeMode == FadeMode::Cubic) strength *= share;
    return {colour.r, colour.g, colour.b, colour.a * strength};
}
