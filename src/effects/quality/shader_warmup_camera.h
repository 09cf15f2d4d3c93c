#pragma once

#include "platform/graphics/image_effect.h"

class Camera;
class Material;
class Shader;

/// Draws its camera's picture once through each of its shaders into a tiny texture, so that they are ready before
/// play needs them, and then switches its object off. It shows nothing itself.
class ShaderWarmupCamera : public ImageEffect {
public:
    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    bool IsDone() const { return isDone; }

protected:
    void Start() override;
    void Update() override;

private:
    List<Shared<Shader>> shaders;

    List<Shared<Material>> materials;
    bool isDone = false;
};
