#pragma once

#include "platform/scripting.h"

class Card;
class Material;
class ParticleSystem;
class Renderer;

/// Shows a card as five pieces that light up, and whole once they all have.
class MissionSlotDisplay : public Script {
public:
    static constexpr int slotCount = 5;

    void Describe(Schema& schema) override;

    void SetSource(const Card& card, bool isComplete);
    void SetLit(int slot, bool value);
    /// The slot lights up at the next UpdateSlots.
    void SetPending(int slot) { slots.at(slot).pending = true; }
    void ResetAll(bool value);
    /// Lights the pending slots with particles and a sound or, when there are none and all are lit, completes the card.
    void UpdateSlots();
    void Refresh();

private:
    bool LightPendingSlots();
    void Complete();

    Shared<Material> normalMaterial;
    List<Ref<Renderer>> slotRenderers;
    Ref<Renderer> mainRenderer;
    Ref<GameObject> completeObject;
    Ref<GameObject> incompleteObject;
    List<Ref<ParticleSystem>> slotParticles;
    Ref<GameObject> slotSound;
    Ref<GameObject> completeSound;

    struct Slot {
        bool lit = false;
        bool pending = false;
    };

    std::array<Slot, slotCount> slots;
    Shared<Material> pieceMaterial;
    Shared<Material> wholeMaterial;
    bool complete = false;
    bool finished = false;
};
