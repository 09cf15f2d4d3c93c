/*
 * Draws the score through ParticleText and copies the resulting particles, enlarged, into the
 * outline. Start settles which look survives: either this object hands over and is destroyed, or
 * the fallback is.
 */
#include "effects/text/particle_score_counter.h"

#include "effects/text/particle_text.h"
#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ParticleScoreCounter);

void ParticleScoreCounter::Describe(Schema& schema) {
    schema.Field("scoreDigits", scoreDigits).Required();
    schema.Field("pixelSize", pixelSize);
    schema.Field("fallbackObject", fallbackObject);
    schema.Field("digitMaterial", digitMaterial);
    schema.Field("outline", outline);
    schema.Field("outlineMaterial", outlineMaterial);
    schema.Field("outlineSize", outlineSize);
}

void ParticleScoreCounter::Start() {
    if (IsTextLookInUse()) {
        if (fallbackObject) fallbackObject->SetActive(true);
        // Leaves before the base Start and the camera subscription, which only the surviving
        // counter needs.
        return Destroy(GetGameObject());
    }
    Destroy(fallbackObject);
    ScoreCounter::Start();
    GameCamera::OnCameraEvent.Add(this, &ParticleScoreCounter::Refresh);
    PlaceAtTopOfView();
}

void ParticleScoreCounter::Draw(int value) {
    if (!ParticleText::Instance) return;
    ParticleText::Instance->ShowNumber(value, *scoreDigits, pixelSize);
    // Has to follow ShowNumber, which puts the font's own material on the system at each call.
    if (digitMaterial) scoreDigits->SetSharedMaterial(digitMaterial);
    if (!outline) return;
    // Scales a separate list, so the digits keep their size: 0.001 becomes 0.0018 in the rim at
    // the default factor.
    List<Particle> rim = scoreDigits->GetParticles();
    for (Particle& pixel : rim) pixel.size *= outlineSize;
    outline->SetParticles(rim);
    if (outlineMaterial) outline->SetSharedMaterial(outlineMaterial);
}

Ref<Transform> ParticleScoreCounter::GetWobbleTransform() { return &scoreDigits->GetTransform(); }
