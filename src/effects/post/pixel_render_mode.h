#pragma once

#include "foundation/singleton_behaviour.h"

class Camera;
class Material;
class RenderTexture;
class Renderer;
class Shader;
class Texture;

/// Draws the game at a very low resolution while the active card's bonus form asks for it: the game's cameras draw
/// into a small texture, which is copied to one of 16-bit colour and shown enlarged, pixel by pixel, on a quad that
/// the mode's own camera draws. Every scene starts with the mode off.
class PixelRenderMode : public SingletonBehaviour<PixelRenderMode> {
public:
    static constexpr std::string_view widthProperty = "pictureWidth";
    static constexpr std::string_view heightProperty = "pictureHeight";
    static constexpr std::string_view cellProperty = "cellTexture";

    /// May repeat false while the mode is off.
    static inline Event<bool> OnModeChanged;

    static bool IsActive() { return isActive; }

    void Describe(Schema& schema) override;

    /// Turns the mode on when asked to, every item is owned and at least two cards are complete; otherwise off.
    void SetMode(bool on);
    /// Does nothing while on, or when there is no shader to show the picture with.
    void Enable();
    void Disable();
    void HandleActiveCardChanged(int cardNumber);

    const Shared<RenderTexture>& GetRenderTexture() const { return renderTexture; }
    const Shared<RenderTexture>& GetDisplayTexture() const { return displayTexture; }
    const Shared<Material>& GetMaterial() const { return material; }

    /// The game's cameras, which draw into the small texture while the mode is on.
    List<Ref<Camera>> cameras;

    void OnPreRender() override;
    void OnPostRender() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline bool isActive = false;

    Camera& GetOwnCamera();
    bool EnsureMaterial();

    /// Drawn over each pixel of the picture.
    Shared<Texture> cellTexture;
    Shared<Shader> shader;
    Ref<Renderer> quadRenderer;
    /// Of the native screen, in each direction.
    float renderFactor = 0.25f;
    float displayFactor = 0.25f;

    Shared<Material> material;
    Shared<RenderTexture> renderTexture;
    Shared<RenderTexture> displayTexture;
    bool savedFog = false;
    Ref<Camera> ownCamera;
};
