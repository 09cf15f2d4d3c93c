#pragma once

#include "platform/scripting.h"

class Material;
class Renderer;

/// The flash of one renderer.
class FlashSlot {
public:
    /// With `ownsMaterial` the renderer's own material is lit up; otherwise a copy stands in for its shared one.
    FlashSlot(Renderer& renderer, bool ownsMaterial);

    void SetFlashing(bool on);
    void SetColour(Color colour);

private:
    Ref<Renderer> renderer;
    /// Unset when the renderer owns its material.
    Shared<Material> originalMaterial;
    Shared<Material> flashMaterial;
    const char* colourProperty;
    const char* keyword;
};

/// Makes an object glow for a moment when it is hit.
class HitFlash : public Script {
public:
    void Describe(Schema& schema) override;

    /// Call it on every hit: one in the first half of a flash does not lengthen it.
    void Flash();
    void FlashFor(float duration);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { RestoreAll(); }

private:
    void AddSlots(const List<Ref<Renderer>>& renderers, bool ownMaterials);
    void SwapAll();
    void RestoreAll();

    List<Ref<Renderer>> sharedRenderers;
    /// Renderers whose own material other scripts change too.
    List<Ref<Renderer>> instanceRenderers;
    /// Otherwise the colours come from GameConfig.
    bool useOwnColours = false;
    Color flashStartColour{1, 0.8f, 0.75f, 0};
    Color flashEndColour{1, 0.7f, 0.1f, 0};
    /// Keeps the next flash from showing.
    bool suppressSwap = false;

    float timeLeft = 0;
    List<FlashSlot> slots;
};
