#pragma once

#include "platform/scripting.h"

class Material;
class SpriteSheetQuad;

/// Marks a flat sprite that the scene's SpriteBatchManager draws together with the others of its material, as a quad
/// on the play plane. While it is enabled its own renderer stays off.
class SpriteBatchElement : public Script {
public:
    static inline Event<SpriteBatchElement&, const Shared<Material>&> OnElementEnabled;
    static inline Event<SpriteBatchElement&, const Shared<Material>&> OnElementDisabled;

    void Describe(Schema& schema) override;

    bool HasSheet() const { return static_cast<bool>(sheet); }
    /// The texture coordinates of the sheet's current cell. Only for an element that has a sheet.
    const std::array<Vector2, 4>& GetUvs() const;
    Transform& GetCachedTransform() const { return *cachedTransform; }

    /// The batch's material is drawn in the queue `RenderQueue::transparent` + this.
    int renderQueueOffset = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The renderer's shared material, taken on enable: the batch it joins.
    Shared<Material> material;
    Ref<SpriteSheetQuad> sheet;
    Ref<Transform> cachedTransform;
};
