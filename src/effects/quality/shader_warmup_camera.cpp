/*
 * Blits the first picture the camera renders through each shader, then leaves it to the next
 * Update to switch camera and object off, with `isDone` as the signal between them.
 */
#include "effects/quality/shader_warmup_camera.h"

#include "platform/graphics/graphics.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(ShaderWarmupCamera);

namespace {

constexpr int warmupSide = 16;

}  // namespace

void ShaderWarmupCamera::Describe(Schema& schema) { schema.Field("shaders", shaders); }

void ShaderWarmupCamera::Start() {
    const bool isSupported = SystemInfo::SupportsImageEffects();
    GetComponent<Camera>()->SetEnabled(isSupported);
    // `isDone` stays false on this path, since no picture is drawn.
    if (!isSupported) GetGameObject().SetActive(false);
}

void ShaderWarmupCamera::OnRenderImage(RenderTexture& source, RenderTexture*) {
    if (isDone) return;
    // Set before the list is checked, so that an empty list still lets Update switch the object
    // off.
    isDone = true;
    if (shaders.empty()) return;
    const Shared<RenderTexture> target = RenderTexture::GetTemporary(warmupSide, warmupSide);
    for (const Shared<Shader>& shader : shaders) {
        if (!shader) continue;
        materials.push_back(std::make_shared<Material>(shader));
        Graphics::Blit(source, target.get(), *materials.back());
    }
    // Unbinds the target before it goes back to the pool.
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(target);
}

void ShaderWarmupCamera::Update() {
    if (!isDone) return;
    GetComponent<Camera>()->SetEnabled(false);
    GetGameObject().SetActive(false);
}
