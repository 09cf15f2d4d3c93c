#pragma once

#include "platform/graphics/image_effect.h"
#include "platform/math/matrix4x4.h"

class Material;
class Shader;

/// While the game runs in slow motion, leaves a tinted, blurred after-image of what moves. It grows and fades with the
/// time scale, and once told that slow motion is over it stays until the time scale is back up. Place it switched off.
class SlowMotionTrailEffect : public ImageEffect {
public:
    void Describe(Schema& schema) override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
    /// Makes the blur's textures and draws through its shaders once.
    void WarmUp(RenderTexture& source, RenderTexture& scratch) override;
    /// Once its textures are made.
    bool IsReady() const override { return preparationStep == preparationSteps; }
    /// Once the after-image has settled on a scene that time no longer moves, as behind the pause screen.
    bool IsPictureKept() const override;
    void RepeatPicture(RenderTexture* destination) override;

    void SetSlowMotion(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The textures that a screen-sized after-image needs, one group a frame: made in the frame that slow motion
    /// begins, they would add milliseconds to it, while in its first frames the time scale has hardly fallen and the
    /// after-image would hardly show.
    static constexpr int preparationSteps = 3;

    void Prepare(int step);
    Shared<RenderTexture> MakeTexture(const RenderTexture& source, int width, int height) const;

    Shared<Shader> compositeShader;
    Shared<Shader> blurShader;
    /// The alpha is the effect's own: the time scale sets it.
    Color tint{0.6f, 0.85f, 1};

    Shared<RenderTexture> accumulationTexture;
    /// Made ahead, and to start from the picture of the first frame it is drawn in.
    bool isAccumulationBlank = false;
    int preparationStep = preparationSteps;
    /// Kept while the effect is off, at the size it first had.
    Shared<RenderTexture> halfTexture;
    Shared<Material> compositeMaterial;
    Shared<Material> blurMaterial;
    bool isDisablePending = false;
    /// Pictures drawn in a row with time stopped and the same view, which is kept in `stillView`.
    int stillPictures = 0;
    Matrix4x4 stillView;
};
