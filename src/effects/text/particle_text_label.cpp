/*
 * Has ParticleText fill the particle system on its own object, then builds the rim from the
 * particles just placed. Each Show replaces the particles of the text before.
 */
#include "effects/text/particle_text_label.h"

#include "effects/text/particle_text.h"
#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(ParticleTextLabel);

void ParticleTextLabel::Describe(Schema& schema) {
    schema.Field("labelText", labelText);
    schema.Field("pixelSize", pixelSize);
    schema.Field("lifetimeMin", lifetimeMin);
    schema.Field("lifetimeMax", lifetimeMax);
    schema.Field("showOnStart", showOnStart);
    schema.Field("material", material);
    schema.Field("outline", outline);
    schema.Field("outlineMaterial", outlineMaterial);
    schema.Field("outlineSize", outlineSize);
}

void ParticleTextLabel::Start() {
    if (showOnStart) Show(labelText);
}

void ParticleTextLabel::Show(const std::string& text) {
    if (!ParticleText::Instance) return;
    ParticleText::Instance->ShowText(text, *this);
    ParticleSystem& system = *GetComponent<ParticleSystem>();
    // Comes after ShowText, which would otherwise put the font's material back.
    if (material) system.SetSharedMaterial(material);
    if (!outline) return;
    // Read back rather than laid out again, so the rim matches the text pixel for pixel; at factor
    // 1.8 a size of 0.1 becomes 0.18.
    List<Particle> rim = system.GetParticles();
    for (Particle& pixel : rim) pixel.size *= outlineSize;
    outline->SetParticles(rim);
    if (outlineMaterial) outline->SetSharedMaterial(outlineMaterial);
}
