/*
 * Sets up a card and plays its reveal in stages. Prepare comes first: it looks up the card,
 * dresses the face and slots, and starts listening for a SpinStreakEffect. That event uncovers the
 * highlighted piece, and a complete card goes on to PlaySpecial half a second later.
 */
#include "effects/cards/card_reveal.h"

#include "effects/audio/sound_bank.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_system.h"
#include "progression/cards/card.h"
#include "progression/cards/card_manager.h"
#include "ui/cards/spin_streak_effect.h"

VELTRANE_COMPONENT(CardReveal);

namespace {

/// Seconds between the piece and the whole aircraft.
constexpr float specialDelay = 0.5f;

}  // namespace

void CardReveal::Describe(Schema& schema) {
    schema.Field("slotRenderers", slotRenderers);
    schema.Field("faceRenderer", faceRenderer).Required();
    schema.Field("shownObject", shownObject).Required();
    schema.Field("revealObject", revealObject).Required();
    schema.Field("hiddenMaterial", hiddenMaterial).Required();
    schema.Field("revealParticles", revealParticles).Required();
    schema.Field("specialParticles", specialParticles).Required();
    schema.Field("revealClip", revealClip);
    schema.Field("specialClip", specialClip);
    schema.Field("highlightSlot", highlightSlot);
    schema.Field("cardId", cardId);
}

void CardReveal::Prepare() {
    revealParticles->Stop();
    specialParticles->Stop();
    shownObject->SetActive(false);
    revealObject->SetActive(true);

    card = CardManager::Exists() ? CardManager::GetInstance().GetCardDefinitionById(cardId) : nullptr;
    // Without a manager or a known id the objects are still reset, but no handler is added, so no
    // reveal follows.
    if (!card) return;
    faceRenderer->SetSharedMaterial(card->GetMaterials().front());
    for (int slot = 0; slot < slotRenderers.Count(); ++slot)
        SetSlotLook(slot, card->HasPiece(slot) && slot != highlightSlot);
    // The particles take their shape from the highlighted slot's mesh, so highlightSlot must be an
    // index of slotRenderers.
    revealParticles->SetShapeRenderer(slotRenderers[highlightSlot]->GetComponent<MeshRenderer>());
    SpinStreakEffect::OnEnabled.Add(this, &CardReveal::OnStreakEnabled);
}

void CardReveal::SetSlotLook(int slot, bool owned) {
    slotRenderers[slot]->SetSharedMaterial(owned ? card->GetSlotMaterial() : hiddenMaterial);
}

void CardReveal::OnStreakEnabled() {
    // Letting go first makes the reveal happen once for each Prepare, however many streaks are
    // enabled later.
    Release();
    if (!card) return;
    SetSlotLook(highlightSlot, true);
    if (revealClip) SoundBank::GetInstance().PlayClip(revealClip);
    revealParticles->Play();
    // Completeness is asked for at the reveal, not remembered from Prepare.
    if (card->IsComplete()) Invoke(&CardReveal::PlaySpecial, specialDelay);
}

void CardReveal::PlaySpecial() {
    if (specialClip) SoundBank::GetInstance().PlayClip(specialClip);
    shownObject->SetActive(true);
    revealObject->SetActive(false);
    specialParticles->Play();
}

void CardReveal::Release() { SpinStreakEffect::OnEnabled.Remove(this, &CardReveal::OnStreakEnabled); }
