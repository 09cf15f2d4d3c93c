#pragma once

#include "platform/scripting.h"

class Material;
class Renderer;

/// Slides its renderer's texture sideways in real time, and after each pass, which ends at an offset of 1.5 either
/// way, rests a moment at 0.5 on the same side.
class TextureSweep : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;
    void OnEnable() override { StartCoroutine(Sweep()); }

private:
    Routine Sweep();

    /// Texture widths a real second.
    float speed = 0.1f;
    /// Scaled seconds, so a stopped game holds the sweep at its rest.
    float pause = 0.4f;
    Ref<Renderer> renderer;

    Shared<Material> material;
    Vector2 offset;
};
