#pragma once

#include <filesystem>
#include <memory>

#include "platform/math/geometry.h"

class Material;
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

/// The back end that draws. It finds its work in Camera::GetAllCameras, Renderer::GetAll and Graphics::GetQueuedMeshes.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Null when nothing is drawn.
    static GraphicsDevice* Get();
    static void Install(std::shared_ptr<GraphicsDevice> device);

    /// Content has named this material, so now is the time for whatever would make its first appearance stutter.
    virtual void Prepare(std::shared_ptr<const Material> /*material*/) {}
    /// Makes the texture's storage now, rather than in the frame that first draws with it or into it; a picture's
    /// pixels go into it then.
    virtual void Prepare(const Texture& /*texture*/) {}
    /// Draws every enabled camera and then the GUI. Renderer::IsVisible is up to date by then.
    virtual void RenderFrame() = 0;
    /// May be called from inside a rendering message of another camera.
    virtual void RenderCamera(Camera& camera) = 0;
    /// A null destination is the screen, a null material a plain copy, and a pass of -1 every pass in turn.
    virtual void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass) = 0;
    virtual void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass) = 0;
    /// Fills the RGBA32 texture from the pixels of `source`, or of the screen, whose bottom left corner is (x, y).
    /// The area lies within the source.
    virtual void ReadPixels(const RenderTexture* source, int x, int y, Texture2D& destination) = 0;
    /// Writes the next finished frame as a PNG file.
    virtual void CaptureScreenshot(const std::filesystem::path& file, int superSize) = 0;
    /// Textures and targets whose copies were let go leave the device's memory now, rather than as it next draws.
    virtual void ReleaseForgotten() {}
};
