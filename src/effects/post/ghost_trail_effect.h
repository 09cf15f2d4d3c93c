#pragma once

#include "platform/graphics/image_effect.h"
#include "platform/scripting.h"

class Material;
class Shader;

/// Leaves ghosts of earlier frames behind whatever moves: each frame is blended through its material into a picture
/// that it keeps, with a texture scrolling down over it, and that picture is shown. Re-enabling starts a fresh trail.
class GhostTrailEffect : public ImageEffect {
public:
    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    const Shared<RenderTexture>& GetAccumulation() const { return accumulationTexture; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Material& GetMaterial();

    Shared<Shader> shader;
    Shared<Texture> overlayTexture;
    /// Its alpha is the share of the new frame in the kept picture.
    Color tint = Color::white;
    /// How often the overlay repeats down the picture.
    float overlayTiling = 4;
    /// Overlay lengths a second.
    float scrollSpeed = 0.5f;
    Shared<Texture> detailTexture;
    /// How far the detail texture bends the new frame, in picture widths.
    float effectAmount = 0.01f;

    Shared<RenderTexture> accumulationTexture;
    Shared<Material> material;
    /// Real seconds.
    double startTime = 0;
};
