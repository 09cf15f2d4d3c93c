#include "platform/graphics/render_texture.h"

#include <unordered_set>

#include "platform/graphics/camera.h"
#include "platform/graphics/graphics_device.h"

namespace {

/// Sizes that went out of use, as after a resize, are pushed out by the newer ones.
constexpr int maxPooled = 8;

List<Shared<RenderTexture>> pool;
std::unordered_set<RenderTexture*> living;
Shared<RenderTexture> active;

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(std::max(width, 1), std::max(height, 1)), depthBits(depthBits), format(format) {
    wrapMode = TextureWrapMode::Clamp;
    living.insert(this);
}

RenderTexture::~RenderTexture() { living.erase(this); }

Shared<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    const auto found = std::ranges::find_if(pool, [&](const Shared<RenderTexture>& texture) {
        return texture->width == std::max(width, 1) && texture->height == std::max(height, 1) &&
               texture->depthBits == depthBits && texture->format == format;
    });
    if (found == pool.end()) return std::make_shared<RenderTexture>(width, height, depthBits, format);

    const Shared<RenderTexture> texture = *found;
    pool.erase(found);
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrapMode::Clamp;
    return texture;
}

void RenderTexture::ReleaseTemporary(Shared<RenderTexture> texture) {
    if (!texture || pool.Contains(texture)) return;
    if (pool.Count() == maxPooled) pool.RemoveAt(0);
    pool.push_back(std::move(texture));
}

void RenderTexture::Create() const {
    if (GraphicsDevice* device = GraphicsDevice::Get()) device->Prepare(*this);
}

void RenderTexture::PrepareTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    const Shared<RenderTexture> texture = GetTemporary(width, height, depthBits, format);
    texture->Create();
    ReleaseTemporary(texture);
}

void RenderTexture::ForgetPooled() {
    for (const Shared<RenderTexture>& texture : pool) texture->GetGpuResource().reset();
}

// A scene left under a menu with its cameras off keeps its effects' targets, each the size of the screen or more.
void RenderTexture::ForgetUndrawn() {
    std::unordered_set<const RenderTexture*> drawn{active.get()};
    for (const Ref<Camera>& camera : Camera::GetAllCameras()) {
        if (camera && camera->IsActiveAndEnabled()) drawn.insert(camera->targetTexture.get());
    }
    for (RenderTexture* texture : living) {
        if (!drawn.contains(texture)) texture->Release();
    }
}

const Shared<RenderTexture>& RenderTexture::GetActive() { return active; }
void RenderTexture::SetActive(Shared<RenderTexture> texture) { active = std::move(texture); }
