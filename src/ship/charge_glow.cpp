/*
 * Turns a charge level into a glow of materials and particles. Rebuild gives each renderer a
 * glowing copy of its material; SetLevel swaps the copies in above 0, sets colour and emission
 * from the curves, and restores the originals at 0 or below. Rebuild has to run first, or SetLevel
 * has no renderers to change.
 */
#include "ship/charge_glow.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(ChargeGlow);

namespace {

constexpr const char* glowKeyword = "GLOW";
constexpr const char* glowProperty = "glowColor";

}  // namespace

void ChargeGlow::Describe(Schema& schema) {
    schema.Field("glowRenderers", glowRenderers).Required();
    schema.Field("glowParticles", glowParticles).Required();
    schema.Field("glowColour", glowColour);
    schema.Field("glowIntensity", glowIntensity).Required();
    schema.Field("emissionCurve", emissionCurve);
    schema.Field("maxEmission", maxEmission);
}

void ChargeGlow::Rebuild() {
    looks.clear();
    for (const Ref<Renderer>& renderer : glowRenderers) {
        const Shared<Material> base = renderer->GetSharedMaterial();
        // The copy keeps the keyword and the colour off the shared material, which other renderers
        // may use.
        looks.push_back({renderer, base, std::make_shared<Material>(*base)});
        looks.back().glowing->EnableKeyword(glowKeyword);
    }
}

void ChargeGlow::SetLevel(float level) {
    if (level <= 0) return Hide();
    Show();
    glowParticles->emissionRate = maxEmission * emissionCurve.Evaluate(level);
    const Color colour = glowColour.Evaluate(level) * glowIntensity.Evaluate(level);
    for (const Look& look : looks) look.glowing->SetColor(glowProperty, colour);
}

void ChargeGlow::Show() {
    // When already shown, the glowing materials are in place and need no second swap.
    if (std::exchange(isShown, true)) return;
    glowParticles->GetGameObject().SetActive(true);
    for (const Look& look : looks) look.renderer->SetMaterial(look.glowing);
}

void ChargeGlow::Hide() {
    isShown = false;
    if (glowParticles) glowParticles->GetGameObject().SetActive(false);
    for (const Look& look : looks) {
        if (look.renderer) look.renderer->SetSharedMaterial(look.base);
    }
}
