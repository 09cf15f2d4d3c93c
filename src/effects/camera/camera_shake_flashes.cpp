/*
 * Runs the flashes and the picture pulse of the gameplay camera. Colour flashes are kept as
 * records, which UpdateFlashes ages, sums and draws as one tinted quad in front of the lens. A
 * pulse drives a PulseImageEffect's strength down and then switches it off, while random flashes
 * count down to a StormEffect's thunder and a white screen flash. The timers move only when the
 * Update methods are called with the seconds that have passed.
 */
#include "effects/camera/camera_shake.h"
#include "effects/post/pulse_image_effect.h"
#include "effects/weather/storm_effect.h"
#include "platform/graphics/graphics.h"

namespace {

constexpr float afterFlashDelay = 0.6f;

}  // namespace

void CameraShake::AddFlash(Color colour, float duration) {
    CameraShake* shaker = FindStarted();
    // With no started instance the flash is dropped, not kept for later.
    if (shaker) shaker->flashes.emplace_back(FlashRecord::FadeMode::Quadratic, colour, duration);
}

void CameraShake::FlashFromValues(const List<float>& values) {
    if (values.empty()) return;
    // {0.5} flashes white for half a second, and so does {0.5, 1, 0, 0}, because a colour counts
    // only with all four channels.
    AddFlash(values.Count() >= 5 ? Color{values[1], values[2], values[3], values[4]} : Color::white, values[0]);
}

void CameraShake::UpdateFlashes(float seconds) {
    if (!overlayMaterial || flashes.empty()) return;
    for (FlashRecord& flash : flashes) flash.Advance(seconds);
    // Spent records go before the sum is taken. When the last one goes, the material is set to
    // clear and no quad is drawn.
    flashes.RemoveIf([](const FlashRecord& flash) { return !flash.IsActive(); });

    Color sum = Color::clear;
    for (const FlashRecord& flash : flashes) sum = sum + flash.GetColour();
    // The records fade only their alpha, so this dims the colour with it: a red of 1 at alpha 0.5
    // is set as a red of 0.5.
    overlayMaterial->SetColor(sum * sum.a);
    if (!flashes.empty()) DrawOverlay();
}

// A quad just beyond the near plane, wide enough for any lens and for the camera's moves later in this frame.
void CameraShake::DrawOverlay() const {
    const Transform& view = gameCamera->GetTransform();
    const float distance = gameCamera->nearClipPlane + 1;
    const Matrix4x4 placement = Matrix4x4::TRS(view.GetPosition() + view.GetForward() * distance, view.GetRotation(),
                                               Vector3::one * (distance * 20));
    Graphics::DrawMesh(Mesh::GetPrimitive(PrimitiveType::Quad), placement, overlayMaterial, GetGameObject().GetLayer());
}

void CameraShake::PulseEffect(float strength, float seconds) {
    // UpdatePulse divides by the duration, so a pulse without length must not start.
    if (!pulseEffect || seconds <= 0) return;
    pulseStrength = strength;
    pulseTimeLeft = pulseDuration = seconds;
    pulseEffect->strength = strength;
    pulseEffect->SetEnabled(true);
}

void CameraShake::PulseEffectFromValues(const List<float>& values) {
    if (values.Count() >= 2) PulseEffect(values[0], values[1]);
}

void CameraShake::UpdatePulse(float seconds) {
    if (pulseTimeLeft <= 0) return;
    pulseTimeLeft -= seconds;
    // With 0.5 of 2 seconds left the share is 0.25, and squaring it leaves a sixteenth of the
    // starting strength.
    const float share = pulseTimeLeft / pulseDuration;
    pulseEffect->strength = share * share * pulseStrength;
    if (pulseTimeLeft <= 0) pulseEffect->SetEnabled(false);
}

void CameraShake::StartRandomFlashes(float minDelay, float maxDelay) {
    randomFlashDelay = {minDelay, maxDelay};
    // The first flash waits for a random delay too, and a repeated call starts that wait again.
    randomFlashTimer = Random::Range(minDelay, maxDelay);
    randomFlashesOn = true;
}

void CameraShake::StartRandomFlashesFromValues(const List<float>& values) {
    if (values.Count() >= 2) StartRandomFlashes(values[0], values[1]);
}

void CameraShake::UpdateRandomFlashes(float seconds) {
    if (!randomFlashesOn) return;
    randomFlashTimer -= seconds;
    if (randomFlashTimer > 0) return;
    TriggerRandomFlash();
    randomFlashTimer = Random::Range(randomFlashDelay.x, randomFlashDelay.y);
}

void CameraShake::TriggerRandomFlash() {
    if (!screenFlash) return;
    // The thunder is asked for now, and the screen turns white 0.6 seconds later.
    Invoke(&CameraShake::FlashScreenWhite, afterFlashDelay);
    screenFlash->Thunder();
}

void CameraShake::FlashScreen(Color colour, float strength, float duration) {
    if (screenFlash) screenFlash->Flash(colour, strength, duration);
}
