#pragma once

#include "platform/graphics/image_effect.h"
#include "platform/scene/layer_mask.h"
#include "platform/scripting.h"

class Camera;
class Material;
class MeshRenderer;

/// Beside a second camera: draws chosen layers into a texture only 128 pixels high and shows it on a quad that
/// exactly covers the main camera's view, so those layers look pixelated over the sharp picture. The main camera
/// stops drawing the pixelated layer. The quad has no rotation and lies at this object's grandparent.
class RenderTextureScreen : public ImageEffect {
public:
    static constexpr std::string_view maskProperty = "maskTexture";

    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    const Shared<RenderTexture>& GetTexture() const { return texture; }
    const Shared<Material>& GetBlitMaterial() const { return blitMaterial; }

protected:
    void Start() override;

private:
    void BuildScreenQuad();

    /// Pixels.
    int renderHeight = 128;
    /// Without it the object switches itself off.
    bool useScreen = false;
    bool showAlternate = false;
    Ref<MeshRenderer> screenQuad;
    Ref<Camera> mainCamera;
    LayerMask screenLayers;
    Ref<GameObject> normalObject;
    Ref<GameObject> alternateObject;
    Shared<Material> blitMaterial;

    Shared<RenderTexture> texture;
};
