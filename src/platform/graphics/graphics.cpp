/*
 * Passes drawing requests to the installed back end and runs the drawing part of a frame. DrawMesh
 * only queues, and RunFrame empties the queue once the back end has had its chance to draw it; the
 * other draws go straight to the device.
 */
#include "platform/graphics/graphics.h"

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/picture_rate.h"
#include "platform/graphics/renderer.h"

namespace Graphics {

namespace {

std::vector<QueuedMesh> queuedMeshes;
bool skipsNextPicture = false;
bool isPictureDrawn = false;

}  // namespace

void Blit(const Texture& source, RenderTexture* destination) {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->Blit(source, destination, nullptr, allPasses);
}

void Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass) {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->Blit(source, destination, &material, pass);
}

void DrawMesh(Shared<Mesh> mesh, const Matrix4x4& matrix, Shared<Material> material, int layer, Ref<Camera> camera) {
    if (!mesh || !material) return;
    // Unset stands for every camera, which keeps it apart from a given camera whose reference has
    // gone null since.
    queuedMeshes.push_back(
        {std::move(mesh), matrix, std::move(material), layer, camera ? std::optional(camera) : std::nullopt});
}

void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass) {
    GraphicsDevice* device = GraphicsDevice::Get();
    if (device && mesh.IsDrawable()) device->DrawMeshNow(mesh, matrix, material, pass);
}

void CaptureScreenshot(const std::filesystem::path& file, int superSize) {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->CaptureScreenshot(file, superSize);
}

const std::vector<QueuedMesh>& GetQueuedMeshes() { return queuedMeshes; }

void SkipNextPicture() { skipsNextPicture = true; }

bool IsPictureSkipped() { return skipsNextPicture; }

bool IsPictureDrawn() { return isPictureDrawn; }

void RunFrame() {
    Renderer::UpdateVisibility();
    // Cleared before drawing, so a skip asked for during RenderFrame holds for the next frame.
    const bool isSkipped = std::exchange(skipsNextPicture, false);
    GraphicsDevice* device = GraphicsDevice::Get();
    isPictureDrawn = device && !isSkipped;
    if (isPictureDrawn) {
        device->RenderFrame();
        PictureRate::NoteDrawn();
    }
    // Also after a skipped frame, or its meshes would be drawn again with the next one's.
    queuedMeshes.clear();
}

}  // namespace Graphics
