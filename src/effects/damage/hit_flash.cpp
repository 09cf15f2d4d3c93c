/*
 * Lights up a set of renderers and fades them back over a short countdown. Awake builds one slot
 * per renderer, and each slot hides whether flashing means swapping in a lit copy of a shared
 * material or toggling a keyword on the renderer's own one. Flash and FlashFor set the time left
 * and switch the slots on; Update colours them from that time and restores them when it runs out.
 */
#include "effects/damage/hit_flash.h"

#include "foundation/game_config.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(HitFlash);

namespace {

constexpr float flashSeconds = 0.3f;
// The seconds left at which the flash begins to fade, and at which it has turned to its end colour.
constexpr float fadeBegins = 0.25f;
constexpr float endColourReached = 0.125f;

}  // namespace

FlashSlot::FlashSlot(Renderer& renderer, bool ownsMaterial) : renderer(renderer) {
    // Whether this is set also tells SetFlashing which way to switch, so it must stay empty for an
    // owned material.
    if (!ownsMaterial) originalMaterial = renderer.GetSharedMaterial();
    // The copy keeps the flash colour off other renderers that use the same shared material.
    flashMaterial = ownsMaterial ? renderer.GetMaterial() : std::make_shared<Material>(*originalMaterial);
    const bool isEmissive = flashMaterial->HasProperty("emissionColor");
    colourProperty = isEmissive ? "emissionColor" : "flashColor";
    keyword = isEmissive ? "EMISSION" : "FLASH";
    // The copy stays lit for good, since swapping it in and out is the switch. An owned material
    // must wait for SetFlashing.
    if (!ownsMaterial) flashMaterial->EnableKeyword(keyword);
}

void FlashSlot::SetFlashing(bool on) {
    if (originalMaterial) {
        if (renderer) renderer->SetSharedMaterial(on ? flashMaterial : originalMaterial);
    } else if (on) {
        flashMaterial->EnableKeyword(keyword);
    } else {
        flashMaterial->DisableKeyword(keyword);
    }
}

void FlashSlot::SetColour(Color colour) { flashMaterial->SetColor(colourProperty, colour); }

void HitFlash::Describe(Schema& schema) {
    schema.Field("sharedRenderers", sharedRenderers);
    schema.Field("instanceRenderers", instanceRenderers);
    schema.Field("useOwnColours", useOwnColours);
    schema.Field("flashStartColour", flashStartColour);
    schema.Field("flashEndColour", flashEndColour);
    schema.Field("suppressSwap", suppressSwap);
    schema.Method("Flash", &HitFlash::Flash);
}

void HitFlash::Awake() {
    AddSlots(sharedRenderers, false);
    AddSlots(instanceRenderers, true);
}

void HitFlash::AddSlots(const List<Ref<Renderer>>& renderers, bool ownMaterials) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) slots.emplace_back(*renderer, ownMaterials);
    }
}

void HitFlash::Start() {
    if (useOwnColours) return;
    flashStartColour = GameConfig::GetInstance().flashStartColour;
    flashEndColour = GameConfig::GetInstance().flashEndColour;
}

void HitFlash::Flash() {
    // With 0.2 seconds left a new hit changes nothing; with 0.1 left the countdown returns to 0.3.
    if (timeLeft <= flashSeconds / 2) timeLeft = flashSeconds;
    SwapAll();
}

void HitFlash::FlashFor(float duration) {
    suppressSwap = false;
    timeLeft = duration;
    SwapAll();
}

void HitFlash::Update() {
    if (timeLeft <= 0) return;
    // At 0.3 seconds left this is 1, the start colour, and at 0.125 it is 0, the end colour.
    // Strength is still 1 at 0.25 but only 0.5 to the fourth power, about 0.06, at 0.125. A longer
    // FlashFor holds the start colour until 0.3 seconds remain.
    const float freshness = Mathf::InverseLerp(endColourReached, flashSeconds, timeLeft);
    const float strength = std::pow(Mathf::Clamp01(timeLeft / fadeBegins), 4.0f);
    for (FlashSlot& slot : slots) slot.SetColour(Color::Lerp(flashEndColour, flashStartColour, freshness) * strength);
    timeLeft -= Time::GetDeltaTime();
    if (timeLeft <= Mathf::Epsilon) RestoreAll();
}

void HitFlash::SwapAll() {
    if (suppressSwap) return;
    for (FlashSlot& slot : slots) slot.SetFlashing(true);
}

void HitFlash::RestoreAll() {
    for (FlashSlot& slot : slots) slot.SetFlashing(false);
    timeLeft = 0;
    // A suppressed flash counts down as well and ends here, so the suppression lasts for that one
    // flash.
    suppressSwap = false;
}
