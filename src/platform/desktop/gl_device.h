#pragma once

#include <future>

#include "platform/desktop/gl/gl_canvas.h"
#include "platform/desktop/gl/gl_painter.h"
#include "platform/graphics/graphics_device.h"

class ImageEffect;
class Renderer;

/// Draws with OpenGL ES 3 into a window, whose owner presents it. There is one device at a time.
class GlDevice : public GraphicsDevice {
public:
    /// Throws std::runtime_error when the basic shaders are not installed.
    explicit GlDevice(const Window& window);
    ~GlDevice() override;

    void Prepare(Shared<const Material> material) override { unprepared.push_back(material); }
    void Prepare(const Texture& texture) override;
    void RenderFrame() override;
    void RenderCamera(Camera& camera) override;
    void Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass) override;
    void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass) override;
    void ReadPixels(const RenderTexture* source, int x, int y, Texture2D& destination) override;
    void CaptureScreenshot(const std::filesystem::path& file, int superSize) override;
    void ReleaseForgotten() override;

    /// Returns once everything asked of the driver is drawn, so that a frame can be timed.
    static void Finish();
    /// Of the last finished frame.
    const DrawStatistics& GetStatistics() const { return statistics; }

private:
    struct Screenshot {
        std::filesystem::path file;
        int superSize;
    };

    struct Sighting {
        Ref<Renderer> renderer;
        Bounds bounds;
    };

    float ChooseScale() const;
    void WarmUp();
    void WarmUp(const Material& material, const Texture2D& anySprite);
    void DrawGizmos(const Camera& camera);
    void DrawGui();
    void WriteScreenshots();
    void FitCanvas();
    void ShowInWindow();
    void ReturnDriverMemory();
    void DrawOne(const DrawItem& item, const View& view, const Surface& surface, const PaintOptions& options);

    void RunCamera(Camera& camera);
    /// Whether the camera's only effect gave its kept picture in place of the camera's own.
    bool RepeatKeptPicture(Camera& camera);
    static std::vector<Sighting> Cull(const Camera& camera);
    void DrawScene(Camera& camera, const std::vector<Sighting>& sightings);
    void AddPiecesInView(const DrawItem& item, const Frustum& frustum, int sortingOrder);
    void AddQueuedMeshes(Camera& camera);
    void ApplyImageEffects(Camera& camera);
    void DiscardDepth(const Camera& camera);
    void WarmUpImageEffects(Camera& camera, const List<Ref<ImageEffect>>& effects);
    Surface SurfaceOf(const Camera& camera) const;
    /// All of the target, or only the current camera's part when that camera draws to it.
    Surface SurfaceOf(const RenderTexture* target) const;

    const Window& window;
    const bool isSoftware;
    std::chrono::steady_clock::time_point lastTrim;
    std::future<void> trim;
    GlCanvas canvas;
    GlPainter painter;
    DrawList list;
    Material copyMaterial;
    Material overlayMaterial;
    Geometry fullQuad;
    /// Drawn into by ReleaseForgotten, which must not touch the picture.
    RenderTexture speck{1, 1};
    std::vector<DrawItem> items;
    /// The cameras that are being drawn, outermost first.
    List<Ref<Camera>> openCameras;
    std::vector<std::weak_ptr<const Material>> unprepared;
    std::vector<Screenshot> screenshots;
    DrawStatistics statistics;
};
