#pragma once

#include "platform/scripting.h"

class Card;
class Material;
class ParticleSystem;
class Renderer;

/// Dresses a won card in the looks of its definition, with the newly won piece still hidden, and reveals that piece
/// with sparkles and a sound as soon as a SpinStreakEffect is enabled. A card that the piece completes then turns into
/// the whole aircraft.
class CardReveal : public Script {
public:
    void Describe(Schema& schema) override;

    /// Reads `cardId` and `highlightSlot`, which the caller sets first.
    void Prepare();
    void PlaySpecial();
    /// Gives up waiting for the reveal.
    void Release();

    std::string cardId;
    /// The piece to reveal, from 0.
    int highlightSlot = 0;

private:
    void OnStreakEnabled();
    void SetSlotLook(int slot, bool owned);

    List<Ref<Renderer>> slotRenderers;
    /// Shows the aircraft.
    Ref<Renderer> faceRenderer;
    /// Shown once the card is complete.
    Ref<GameObject> shownObject;
    /// Holds the pieces.
    Ref<GameObject> revealObject;
    /// A piece that is not owned, or not yet revealed.
    Shared<Material> hiddenMaterial;
    Ref<ParticleSystem> revealParticles;
    Ref<ParticleSystem> specialParticles;
    /// Sounds of the sound bank.
    Ref<GameObject> revealClip;
    Ref<GameObject> specialClip;

    Ref<Card> card;
};
