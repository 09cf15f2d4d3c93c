/*
 * Start does the whole setup once: it builds the quad, makes the low texture, puts it on the quad
 * and directs this object's camera into it. After that only OnRenderImage runs, passing that
 * camera's picture on, through the blit material if there is one. The quad and the texture's width
 * come from the screen size and the main camera's pose at that moment and are not updated later.
 */
#include "effects/post/render_texture_screen.h"

#include "foundation/names.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(RenderTextureScreen);

void RenderTextureScreen::Describe(Schema& schema) {
    schema.Field("renderHeight", renderHeight);
    schema.Field("useScreen", useScreen);
    schema.Field("showAlternate", showAlternate);
    schema.Field("screenQuad", screenQuad).Required();
    schema.Field("screenLayers", screenLayers);
    schema.Field("normalObject", normalObject);
    schema.Field("alternateObject", alternateObject);
    schema.Field("blitMaterial", blitMaterial);
}

void RenderTextureScreen::Start() {
    mainCamera = Camera::GetMain();
    // Leaves before the main camera's mask or any other object is changed.
    if (!useScreen) return GetGameObject().SetActive(false);
    if (normalObject) normalObject->SetActive(!showAlternate);
    if (alternateObject) alternateObject->SetActive(showAlternate);
    Camera& camera = *GetComponent<Camera>();
    camera.SetEnabled(true);
    // Needs mainCamera, which is set at the top of this method.
    BuildScreenQuad();

    const float aspect = static_cast<float>(Screen::GetWidth()) / Screen::GetHeight();
    // The width follows the screen's proportions: 1920 by 1080 at a height of 128 gives 228 by
    // 128.
    texture = std::make_shared<RenderTexture>(Mathf::RoundToInt(aspect * renderHeight), renderHeight, 16);
    texture->filterMode = FilterMode::Point;
    screenQuad->GetMaterial()->SetMainTexture(texture);
    if (blitMaterial) {
        blitMaterial->SetColor(Color::clear);
        // The mask is square, so it is laid over the middle at the screen's proportions.
        blitMaterial->SetTextureScale(maskProperty, {aspect, 1});
        // Keeps the middle fixed: at 16:9 the scale is 1.78 and the offset -0.39, so 0.5 maps to
        // 0.5 and the edges to -0.39 and 1.39.
        blitMaterial->SetTextureOffset(maskProperty, {(1 - aspect) * 0.5f, 0});
    }
    camera.targetTexture = texture;
    camera.cullingMask = screenLayers;
    // Takes out this one layer and leaves the rest of the main camera's mask as it was.
    mainCamera->cullingMask = mainCamera->cullingMask & ~LayerMask::Of(LayerMask::NameToLayer(LayerNames::pixelated));
}

void RenderTextureScreen::BuildScreenQuad() {
    const Ref<Transform> parent = GetTransform().GetParent();
    const Ref<Transform> grandparent = parent ? parent->GetParent() : nullptr;
    // Without a grandparent the corners stay in world coordinates.
    const Vector3 origin = grandparent ? grandparent->GetPosition() : Vector3::zero;
    const float width = static_cast<float>(Screen::GetWidth()), height = static_cast<float>(Screen::GetHeight());
    List<Vector3> corners;
    // Bottom left, top left, top right, bottom right: the texture coordinates and triangle indices
    // below rely on this order.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, height}, Vector2{width, height}, Vector2{width, 0}}) {
        // One unit in front of the main camera; subtracting the origin makes the corner relative
        // to the grandparent's position.
        corners.push_back(mainCamera->ScreenToWorldPoint({corner.x, corner.y, 1}) - origin);
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(corners);
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    screenQuad->SetMesh(mesh);
}

void RenderTextureScreen::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (blitMaterial) {
        Graphics::Blit(source, destination, *blitMaterial);
    } else {
        Graphics::Blit(source, destination);
    }
}
