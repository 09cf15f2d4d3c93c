#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"

/// Drawing that no renderer does. Without a back end none of it has any effect.
namespace Graphics {

inline constexpr int allPasses = -1;

/// Covers `destination`, or the screen when that is null, with `source`.
void Blit(const Texture& source, RenderTexture* destination);
/// The same through a material, for which `source` stands in as the main texture.
void Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass = allPasses);

/// Has every camera that sees the layer, or just the one given, draw the mesh until this frame's picture is done.
void DrawMesh(Shared<Mesh> mesh, const Matrix4x4& matrix, Shared<Material> material, int layer,
              Ref<Camera> camera = nullptr);
/// Draws at once with the current camera; for OnPostRender.
void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass = 0);

/// Writes the next finished picture as a PNG file, `superSize` times as wide and high as the screen.
void CaptureScreenshot(const std::filesystem::path& file, int superSize = 1);

struct QueuedMesh {
    Shared<Mesh> mesh;
    Matrix4x4 matrix;
    Shared<Material> material;
    int layer = 0;
    /// Unset for every camera.
    std::optional<Ref<Camera>> camera;
};

/// For the back end: what DrawMesh was given in this frame.
const std::vector<QueuedMesh>& GetQueuedMeshes();
/// For a host that has fallen behind: the next frame is played but not drawn.
void SkipNextPicture();
/// Whether this frame is one that SkipNextPicture leaves undrawn, for work that only feeds its picture.
bool IsPictureSkipped();
/// Whether the last frame drew its picture, which a host then shows.
bool IsPictureDrawn();
/// For the engine: updates what is visible, and has the back end draw.
void RunFrame();

}  // namespace Graphics
