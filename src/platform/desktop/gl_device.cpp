#include "platform/desktop/gl_device.h"

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <GLES3/gl3.h>

#include "platform/core/debug.h"
#include "platform/core/worker_pool.h"
#include "platform/desktop/gl/gl_texture.h"
#include "platform/graphics/gizmos.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/services/system_info.h"

namespace {

/// A software renderer shades every sample, so it draws with none: four would cost it about a third of each frame.
constexpr int antiAliasingSamples = 4;
/// A software renderer pays for every pixel, so in a larger window it draws this many and stretches them.
constexpr float softwarePixels = 768 * 1024;
/// Wall time, since a slow frame allocates as much as a quick one.
constexpr std::chrono::milliseconds timeBetweenTrims(500);

std::string_view GetRendererName() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

bool IsSoftwareRenderer() {
    const std::string_view name = GetRendererName();
    return Text::Contains(name, "llvmpipe") || Text::Contains(name, "softpipe");
}

Shared<Shader> RequireShader(std::string_view name) {
    if (Shared<Shader> shader = Shader::Find(name)) return shader;
    throw std::runtime_error(Text::Format("The game's file assets/shaders/{0}.glsl is missing.", name));
}

Rect WholeScreen() { return {0, 0, Screen::GetSize().x, Screen::GetSize().y}; }

}  // namespace

GlDevice::GlDevice(const Window& window)
    : window(window),
      isSoftware(IsSoftwareRenderer()),
      canvas(isSoftware ? 0 : antiAliasingSamples),
      list(RequireShader("unlit")),
      copyMaterial(RequireShader("blit")),
      overlayMaterial(nullptr, BlendMode::Alpha) {
    SystemInfo::Edit().graphicsDeviceName = GetRendererName();
    fullQuad.AddRectangle(-Vector2::one, Vector2::one, Vector2::zero, Vector2::one);
    FitCanvas();
}

GlDevice::~GlDevice() {
    GlPainter::ForgetAll();
    GlObject::EndContext();
}

void GlDevice::RenderFrame() {
    Texture2D::DecodeShownAhead();
    FitCanvas();
    WarmUp();
    GlPainter::ClearLater(canvas.GetSurface(nullptr), Color::black, true);
    for (const Ref<Camera>& camera : Camera::GetAllCameras()) {
        if (camera && camera->IsActiveAndEnabled()) RenderCamera(*camera);
    }
    if (const Ref<Camera> camera = Gizmos::isShown ? Camera::GetMain() : nullptr) DrawGizmos(*camera);
    DrawGui();
    WriteScreenshots();
    ShowInWindow();
    // With the driver on a thread of its own, the calls not yet handed over when the frame waits for its picture
    // would be run on the game's thread; hand them over now.
    glFlush();
    statistics = painter.TakeStatistics();
    ReturnDriverMemory();
}

// A driver that draws on a thread of its own allocates and frees for every draw from an arena of that thread, and the
// allocator keeps the freed blocks scattered through it: some ten megabytes in a heavy stage. So do the workers that
// load a scene. A worker hands their pages back twice a second, which costs the game's thread nothing.
void GlDevice::ReturnDriverMemory() {
#if defined(__GLIBC__)
    const auto now = std::chrono::steady_clock::now();
    if (now - lastTrim < timeBetweenTrims) return;
    if (trim.valid() && trim.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    lastTrim = now;
    trim = WorkerPool::Run([] { malloc_trim(0); });
#endif
}

void GlDevice::Finish() { glFinish(); }

// The driver keeps the pictures that it last drew with until a draw binds others, and it frees a deleted one only once
// it has run the calls queued before, on threads of its own: a copy of the white picture into a pixel of our own binds
// another, and waiting for the driver to finish frees them before the game goes on. In some runs the memory is back
// only later, so a scene's activation, a frame or more on, does this once more. With nothing deleted since, the driver
// holds nothing to free, and the wait would be for nothing.
void GlDevice::ReleaseForgotten() {
    if (!GlObject::TakeWhetherAnyDeleted()) return;
    painter.DrawUncounted([&] { Blit(*Texture2D::GetWhite(), &speck, nullptr, 0); });
    glFinish();
}

void GlDevice::Prepare(const Texture& texture) { GlTexture::Of(texture); }

void GlDevice::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass) {
    const DrawItem item{.geometry = &fullQuad, .material = material ? material : &copyMaterial, .texture = &source};
    DrawOne(item, {}, SurfaceOf(destination), {.pass = pass, .isFlat = true});
}

void GlDevice::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass) {
    if (!mesh.IsDrawable()) return;
    const Ref<Camera> camera = Camera::GetCurrent();
    for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh) {
        DrawOne({.mesh = &mesh, .subMesh = subMesh, .material = &material, .matrix = matrix},
                camera ? View(*camera) : View(), SurfaceOf(RenderTexture::GetActive().get()), {.pass = pass});
    }
}

void GlDevice::ReadPixels(const RenderTexture* source, int x, int y, Texture2D& destination) {
    canvas.Read(source, {float(x), float(y), float(destination.GetWidth()), float(destination.GetHeight())},
                destination);
}

void GlDevice::CaptureScreenshot(const std::filesystem::path& file, int superSize) {
    screenshots.push_back({file, std::max(superSize, 1)});
}

float GlDevice::ChooseScale() const {
    if (!screenshots.empty()) return std::ranges::max(screenshots, {}, &Screenshot::superSize).superSize;
    return isSoftware ? std::min(std::sqrt(softwarePixels / Screen::GetWidth() / Screen::GetHeight()), 1.0f) : 1;
}

// Drivers finish compiling only once they have seen a program drawn with its blending, textures and vertex layout.
void GlDevice::WarmUp() {
    if (unprepared.empty()) return;
    const Texture2D anySprite(4, 4, TextureFormat::RGBA32, true);
    painter.DrawUncounted([&] {
        for (const std::weak_ptr<const Material>& entry : std::exchange(unprepared, {})) {
            if (const Shared<const Material> material = entry.lock()) WarmUp(*material, anySprite);
        }
    });
}

void GlDevice::WarmUp(const Material& material, const Texture2D& anySprite) {
    const Matrix4x4 speck = Matrix4x4::TRS({}, {}, Vector3::one * 0.01f);
    // A material that starts faded out, as overlays do, is prepared for the moment it first shows. A cube has the
    // layout of every primitive and faces every way in twelve triangles: each triangle of a warm-up is kept by a
    // software renderer with all its shader's inputs until the frame is drawn, and the scene's hundred materials
    // are warmed up in one frame.
    list.Begin({}, true);
    for (const PrimitiveType shape : {PrimitiveType::Quad, PrimitiveType::Cube}) {
        list.Add({.mesh = Mesh::GetPrimitive(shape).get(), .material = &material, .matrix = speck});
    }
    if (material.IsBlended() && !material.GetMainTexture()) {
        list.Add({.geometry = &fullQuad, .material = &material, .texture = &anySprite, .matrix = speck});
    }
    list.Finish();
    painter.Draw(list, canvas.GetSurface(nullptr));
}

void GlDevice::DrawGizmos(const Camera& camera) {
    Geometry lines;
    for (const Gizmos::Line& line : Gizmos::Collect()) {
        for (const Vector3 end : {line.from, line.to}) {
            lines.indices.push_back(lines.vertices.size());
            lines.vertices.push_back({end, {}, line.color});
        }
    }
    DrawOne({.geometry = &lines, .material = &overlayMaterial}, View(camera), SurfaceOf(camera),
            {.isFlat = true, .asLines = true});
}

void GlDevice::DrawGui() {
    const Vector2 size = Screen::GetSize();
    View view;
    view.worldToClip = Matrix4x4::Ortho(0, size.x, size.y, 0, -1, 1);
    for (const Gui::Layer& layer : Gui::Collect()) {
        const Rect clip{layer.clip.x, size.y - layer.clip.GetMax().y, layer.clip.width, layer.clip.height};
        DrawOne({.geometry = &layer.geometry, .material = &overlayMaterial, .texture = layer.texture}, view,
                canvas.GetSurface(nullptr), {.isFlat = true, .clip = canvas.GetSurface(nullptr, clip).area});
    }
}

void GlDevice::WriteScreenshots() {
    for (const auto& [file, superSize] : std::exchange(screenshots, {})) {
        const PixelRect drawn = canvas.GetSurface(nullptr).area;
        const auto side = [&](int screen, int most) { return std::min(screen * std::min(superSize, most), most); };
        Texture2D picture(side(Screen::GetWidth(), drawn.width), side(Screen::GetHeight(), drawn.height));
        canvas.Read(nullptr, WholeScreen(), picture);
        std::ofstream out(file, std::ios::binary);
        if (!(out << picture.EncodeToPNG() << std::flush)) {
            Debug::LogError("Cannot write the screenshot {0}", file.string());
        }
    }
}

void GlDevice::FitCanvas() { canvas.Fit(ChooseScale(), window.GetSurface(), window.GetPicture()); }

// Nothing reads the screen's depth once the frame is drawn, nor the samples once they are resolved: a driver that
// would otherwise write them back to memory can let them go.
void GlDevice::ShowInWindow() {
    GlPainter::FinishClears(false);
    if (canvas.IsWindow()) return GlPainter::Discard(canvas.GetSurface(nullptr), false);
    const Surface drawn = canvas.GetSurface(nullptr);
    const Surface picture = canvas.Resolve(nullptr, WholeScreen());
    GlPainter::Discard(drawn, drawn.framebuffer != picture.framebuffer);
    if (window.GetPicture() != window.GetSurface()) GlPainter::Clear({0, window.GetSurface()}, Color::black, false);
    GlPainter::Copy(picture, {0, window.GetPicture()});
}

void GlDevice::DrawOne(const DrawItem& item, const View& view, const Surface& surface, const PaintOptions& options) {
    list.Begin(view);
    list.Add(item);
    list.Finish();
    painter.Draw(list, surface, options);
}
