#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class Renderer;

/// Puts one texture offset of its renderer's shared material back to zero when it starts.
class TextureOffsetReset : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    std::string propertyName{"mainTexture"};
};

/// The offset of one texture of a material.
struct OffsetEntry {
    void Describe(Schema& schema);

    std::string propertyName{"mainTexture"};
    Vector2 offset;
};

/// Holds texture offsets and writes them to its renderer's own material every frame while enabled.
class TextureOffsets : public Script {
public:
    void Describe(Schema& schema) override;

    List<OffsetEntry> entries;

protected:
    void LateUpdate() override;

private:
    Ref<Renderer> renderer;
};

/// Moves one entry of a TextureOffsets to a target along a curve, and then disables itself.
class OffsetTween : public Script {
public:
    void Describe(Schema& schema) override;

    void Play();
    /// Target x, target y and seconds.
    void PlayWithValues(const List<float>& values);
    /// Takes the entry's present offset as the start again.
    void RereadStart();

protected:
    void Update() override;

private:
    OffsetEntry* FindEntry() const;

    Ref<TextureOffsets> owner;
    int entryIndex = 0;
    Vector2 targetOffset;
    /// Seconds.
    float duration = 0;
    /// Clamped to 0 to 1.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);

    Vector2 startOffset;
    float progress = 0;
};
