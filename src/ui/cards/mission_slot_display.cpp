/*
 * Keeps a lit and a pending flag for each slot and redraws the card from them. Slots marked
 * pending wait for UpdateSlots, which lights them together, and a later call turns the fully lit
 * card into the whole one. Refresh derives the materials and active objects from this state, so it
 * runs after a change.
 */
#include "ui/cards/mission_slot_display.h"

#include "effects/audio/sound_bank.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "progression/cards/card.h"

VELTRANE_COMPONENT(MissionSlotDisplay);

void MissionSlotDisplay::Describe(Schema& schema) {
    schema.Field("normalMaterial", normalMaterial);
    schema.Field("slotRenderers", slotRenderers).Required();
    schema.Field("mainRenderer", mainRenderer).Required();
    schema.Field("completeObject", completeObject).Required();
    schema.Field("incompleteObject", incompleteObject).Required();
    schema.Field("slotParticles", slotParticles);
    schema.Field("slotSound", slotSound);
    schema.Field("completeSound", completeSound);
}

void MissionSlotDisplay::SetSource(const Card& card, bool isComplete) {
    pieceMaterial = card.GetSlotMaterial();
    wholeMaterial = card.GetMaterials().empty() ? nullptr : card.GetMaterials().front();
    complete = isComplete;
    Refresh();
}

void MissionSlotDisplay::SetLit(int slot, bool value) {
    slots.at(slot).lit = value;
    Refresh();
}

void MissionSlotDisplay::ResetAll(bool value) {
    // The new slots also lose their pending flags.
    slots.fill({.lit = value});
    for (const Ref<ParticleSystem>& particles : slotParticles) {
        particles->Stop();
        particles->Clear();
    }
    finished = false;
    Refresh();
}

void MissionSlotDisplay::Refresh() {
    Shared<Material> litMaterial = complete ? wholeMaterial : pieceMaterial;
    // A card that lacks the chosen material shows the normal one.
    if (!litMaterial) litMaterial = normalMaterial;
    completeObject->SetActive(complete);
    incompleteObject->SetActive(!complete);
    mainRenderer->SetSharedMaterial(litMaterial);
    // A whole card leaves the pieces' materials as they were.
    if (complete) return;
    for (int i = 0; i < slotRenderers.Count(); ++i)
        slotRenderers[i]->SetSharedMaterial(slots.at(i).lit ? litMaterial : normalMaterial);
}

// Lighting and completing take separate calls. With four slots lit and the fifth pending, the
// first call lights it, the second completes the card and the third does nothing, because finished
// is set.
void MissionSlotDisplay::UpdateSlots() {
    if (LightPendingSlots()) {
        if (slotSound) SoundBank::GetInstance().PlayClip(slotSound);
        Refresh();
    } else if (!finished && std::ranges::all_of(slots, &Slot::lit)) {
        Complete();
    }
}

bool MissionSlotDisplay::LightPendingSlots() {
    bool changed = false;
    for (int i = 0; i < slotCount; ++i) {
        if (!slots[i].pending) continue;
        // Replacing the slot clears pending too, so its particles play once per request. There may
        // be fewer particle systems than slots.
        slots[i] = {.lit = true};
        if (slotParticles.HasIndex(i)) slotParticles[i]->Play();
        changed = true;
    }
    return changed;
}

void MissionSlotDisplay::Complete() {
    for (const Ref<ParticleSystem>& particles : slotParticles) particles->Stop();
    // Set before Refresh, which picks the whole card's material and object by it.
    complete = finished = true;
    Refresh();
    if (completeSound) SoundBank::GetInstance().PlayClip(completeSound);
}
