#include "platform/core/debug.h"
#include "platform/desktop/gl/gl_mesh.h"
#include "platform/desktop/gl_device.h"
#include "platform/graphics/image_effect.h"
#include "platform/graphics/picture_rate.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/services/system_info.h"

namespace {

void Send(const Component& beside, void (Script::*message)()) {
    beside.GetGameObject().ForEachScript([message](Script& script) {
        if (script.IsEnabled()) (script.*message)();
    });
}

}  // namespace

void GlDevice::RenderCamera(Camera& camera) {
    if (openCameras.Contains(camera)) return Debug::LogError("{0} was told to draw while it drew", camera.GetPath());
    const Ref<Camera> outerCamera = Camera::GetCurrent();
    Shared<RenderTexture> outerTarget = RenderTexture::GetActive();
    openCameras.push_back(camera);
    Camera::SetCurrent(camera);
    RunGuarded(&camera, [&] { RunCamera(camera); });
    Camera::SetCurrent(outerCamera);
    RenderTexture::SetActive(std::move(outerTarget));
    openCameras.pop_back();
}

// Any message may draw another camera or destroy things, so nothing is gathered until the last has been sent.
void GlDevice::RunCamera(Camera& camera) {
    if (RepeatKeptPicture(camera)) return;
    Send(camera, &Script::OnPreCull);
    const std::vector<Sighting> sightings = Cull(camera);
    for (const Sighting& sighting : sightings) {
        if (sighting.renderer) Send(*sighting.renderer, &Script::OnWillRenderObject);
    }
    Send(camera, &Script::OnPreRender);
    DrawScene(camera, sightings);
    RenderTexture::SetActive(camera.targetTexture);
    Send(camera, &Script::OnPostRender);
    ApplyImageEffects(camera);
    DiscardDepth(camera);
}

// A texture's depth serves only the camera that cleared it, unless another camera is to draw into the texture after
// it. A driver that keeps a target in its own memory while it draws need not then write the depth back.
void GlDevice::DiscardDepth(const Camera& camera) {
    const RenderTexture* target = camera.targetTexture.get();
    if (!target || camera.clearFlags == CameraClearFlags::Nothing) return;
    for (const Ref<Camera>& other : Camera::GetAllCameras()) {
        if (other && other.Get() != &camera && other->targetTexture.get() == target) return;
    }
    GlPainter::Discard(canvas.GetSurface(target), false);
}

std::vector<GlDevice::Sighting> GlDevice::Cull(const Camera& camera) {
    const Frustum frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    std::vector<Sighting> sightings;
    for (Renderer* renderer : Renderer::GetAll()) {
        if (!camera.cullingMask.Contains(renderer->GetGameObject().GetLayer())) continue;
        const Bounds bounds = renderer->GetBounds();
        if (GeometryUtility::TestPlanesAABB(frustum, bounds)) sightings.push_back({renderer, bounds});
    }
    return sightings;
}

void GlDevice::DrawScene(Camera& camera, const std::vector<Sighting>& sightings) {
    list.Begin(View(camera));
    const Frustum frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    for (const auto& [renderer, bounds] : sightings) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        items.clear();
        renderer->AppendDrawItems(camera, items);
        for (const DrawItem& item : items) {
            // A mesh small enough to go with the others' triangles is drawn whole: there is no stretch of it to pick.
            const bool hasPieces = item.mesh && item.subMesh == 0 && item.mesh->GetPieces().Count() > 1 &&
                                   !GlMesh::Of(*item.mesh).GetSmallGeometry();
            if (hasPieces && item.indexCount < 0) {
                AddPiecesInView(item, frustum, renderer->sortingOrder);
            } else {
                list.Add(item, bounds, renderer->sortingOrder);
            }
        }
    }
    AddQueuedMeshes(camera);
    list.Finish();

    const Surface surface = SurfaceOf(camera);
    // A menu's bars and panels hide much of what lies under them, such as a backdrop of the whole screen.
    if (camera.clearFlags != CameraClearFlags::Nothing && camera.orthographic) {
        list.LeaveOutCovered(surface.area.width, surface.area.height);
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        const bool clearsColor = camera.clearFlags == CameraClearFlags::SolidColor;
        const std::optional<Color> color = clearsColor ? std::optional(camera.backgroundColor) : std::nullopt;
        // A texture is sampled by later draws, which know nothing of a clear that waits.
        camera.targetTexture ? GlPainter::Clear(surface, color, true) : GlPainter::ClearLater(surface, color, true);
    }
    painter.Draw(list, surface);
}

// A long mesh, such as a stretch of merged scenery, is mostly out of view; the driver would work through the
// vertices of all of it before clipping. Pieces in view next to each other go as one draw.
void GlDevice::AddPiecesInView(const DrawItem& item, const Frustum& frustum, int sortingOrder) {
    std::optional<DrawItem> run;
    Bounds runBounds;
    const auto flush = [&] {
        if (run) list.Add(*run, runBounds, sortingOrder);
        run.reset();
    };
    for (const MeshPiece& piece : item.mesh->GetPieces()) {
        const Bounds bounds = piece.bounds.Transformed(item.matrix);
        if (!GeometryUtility::TestPlanesAABB(frustum, bounds)) {
            flush();
            continue;
        }
        if (run) {
            run->indexCount += piece.indexCount;
            runBounds.Encapsulate(bounds);
            continue;
        }
        run = item;
        run->firstIndex = piece.firstIndex;
        run->indexCount = piece.indexCount;
        runBounds = bounds;
    }
    flush();
}

void GlDevice::AddQueuedMeshes(Camera& camera) {
    for (const Graphics::QueuedMesh& queued : Graphics::GetQueuedMeshes()) {
        if (!camera.cullingMask.Contains(queued.layer) || !queued.mesh->IsDrawable()) continue;
        if (queued.camera && queued.camera->Get() != &camera) continue;
        DrawItem item{.mesh = queued.mesh.get(), .material = queued.material.get(), .matrix = queued.matrix};
        for (; item.subMesh < queued.mesh->GetSubMeshCount(); ++item.subMesh) {
            list.Add(item, queued.mesh->GetBounds().Transformed(queued.matrix));
        }
    }
}

// The first effect gets the camera's part of the target, and with it whatever earlier cameras drew there.
void GlDevice::ApplyImageEffects(Camera& camera) {
    List<Ref<ImageEffect>> effects = camera.GetComponents<ImageEffect>();
    std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect; });
    WarmUpImageEffects(camera, effects);
    std::erase_if(effects,
                  [](const Ref<ImageEffect>& effect) { return !effect || !effect->IsEnabled() || !effect->IsReady(); });
    if (effects.empty()) return;

    const Shared<RenderTexture> target = camera.targetTexture;
    const Surface drawn = canvas.Resolve(target.get(), camera.GetPixelRect());
    if (target && drawn.isWhole && effects.size() == 1 && effects.front()->LeavesTarget()) {
        RenderTexture::SetActive(target);
        return RunGuarded(effects.front().Get(), [&] { effects.front()->OnRenderImage(*target, target.get()); });
    }
    const auto borrow = [&] { return RenderTexture::GetTemporary(drawn.area.width, drawn.area.height); };
    Shared<RenderTexture> source = borrow();
    GlPainter::Copy(drawn, canvas.GetSurface(source.get()));
    for (const Ref<ImageEffect>& effect : effects) {
        Shared<RenderTexture> destination = effect == effects.back() ? target : borrow();
        RenderTexture::SetActive(destination);
        RunGuarded(effect.Get(), [&] { effect->OnRenderImage(*source, destination.get()); });
        RenderTexture::ReleaseTemporary(std::exchange(source, std::move(destination)));
    }
}

// A paused flight under its after-image would cost a whole scene, and a refraction, for each picture that looks the
// same.
bool GlDevice::RepeatKeptPicture(Camera& camera) {
    List<Ref<ImageEffect>> effects = camera.GetComponents<ImageEffect>();
    std::erase_if(effects,
                  [](const Ref<ImageEffect>& effect) { return !effect || !effect->IsEnabled() || !effect->IsReady(); });
    if (effects.size() != 1 || !effects.front()->IsPictureKept()) return false;
    RenderTexture::SetActive(camera.targetTexture);
    RunGuarded(effects.front().Get(), [&] { effects.front()->RepeatPicture(camera.targetTexture.get()); });
    PictureRate::NoteKeptPicture();
    return true;
}

// An effect that is switched off now may be switched on in the middle of play; its first frame would then build its
// programs. It draws once ahead through the same programs and states, with small pictures: those of the real size
// would add some megabytes to the memory of a scene's start, and are let go of again until the effect is switched on.
// The source is a corner of the camera's picture, copied as the real one is, so what lies in it is harmless.
void GlDevice::WarmUpImageEffects(Camera& camera, const List<Ref<ImageEffect>>& effects) {
    if (!SystemInfo::SupportsImageEffects()) return;
    constexpr int warmUpSide = 16;
    Shared<RenderTexture> source, scratch;
    for (const Ref<ImageEffect>& effect : effects) {
        if (!effect || effect->IsEnabled() || !effect->IsWarmUpDue()) continue;
        if (!source) {
            Surface corner = canvas.Resolve(camera.targetTexture.get(), camera.GetPixelRect());
            corner.area.width = std::min(corner.area.width, warmUpSide);
            corner.area.height = std::min(corner.area.height, warmUpSide);
            source = RenderTexture::GetTemporary(corner.area.width, corner.area.height);
            scratch = RenderTexture::GetTemporary(corner.area.width, corner.area.height);
            GlPainter::Copy(corner, canvas.GetSurface(source.get()));
        }
        RenderTexture::SetActive(scratch);
        RunGuarded(effect.Get(), [&] { effect->WarmUp(*source, *scratch); });
    }
    if (!source) return;
    RenderTexture::SetActive(camera.targetTexture);
    for (const Shared<RenderTexture>& borrowed : {source, scratch}) {
        borrowed->Release();
        RenderTexture::ReleaseTemporary(borrowed);
    }
}

Surface GlDevice::SurfaceOf(const Camera& camera) const {
    return canvas.GetSurface(camera.targetTexture.get(), camera.GetPixelRect());
}

Surface GlDevice::SurfaceOf(const RenderTexture* target) const {
    const Ref<Camera> camera = Camera::GetCurrent();
    return camera && camera->targetTexture.get() == target ? SurfaceOf(*camera) : canvas.GetSurface(target);
}
