/*
 * Renders a camera on demand into a borrowed render target, copies the pixels into a texture that
 * the caller keeps, and opens links with a fallback. No state is kept between calls.
 */
#include "effects/debug/capture_util.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/services/application.h"

std::shared_ptr<Texture2D> CaptureUtil::RenderToTexture(Camera& camera, int width, int height, int depthBits) {
    const Shared<RenderTexture> target = RenderTexture::GetTemporary(width, height, depthBits);
    RenderTexture::SetActive(target);
    camera.targetTexture = target;
    // The camera may have been given the screen's shape, which the picture does not share.
    if (Screen::GetWidth() != width || Screen::GetHeight() != height) camera.ResetAspect();
    camera.Render();

    // ReadPixels copies from the active render target, so the target has to stay active until the
    // copy is made; only then is it detached and given back.
    auto picture = std::make_shared<Texture2D>(target->GetWidth(), target->GetHeight());
    picture->ReadPixels({0, 0, static_cast<float>(target->GetWidth()), static_cast<float>(target->GetHeight())});
    camera.targetTexture = nullptr;
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(target);
    return picture;
}

void CaptureUtil::OpenAppOrWeb(const std::string& webUrl, const std::string& appUrl) {
    if (!Application::OpenURL(appUrl)) Application::OpenURL(webUrl);
}
