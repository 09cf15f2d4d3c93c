/*
 * Switches the listed cameras between drawing to the screen and drawing into a small texture.
 * Start and the card event both go through SetMode, which checks the ownership conditions and
 * calls Enable or Disable; those two can also be called directly and skip the checks. While the
 * mode is on, OnPreRender copies the small texture into the display texture that the quad's
 * material shows. The existence of renderTexture marks the mode as set up, and the static isActive
 * tells the rest of the program.
 */
#include "effects/post/pixel_render_mode.h"

#include "foundation/display/screen_resolution.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/renderer.h"
#include "platform/services/system_info.h"
#include "progression/cards/card.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"

VELTRANE_COMPONENT(PixelRenderMode);

namespace {

constexpr int cardsNeeded = 2;

bool AsksForLowResolution(const Card* card) { return card && card->HasBonusForm(); }

}  // namespace

void PixelRenderMode::Describe(Schema& schema) {
    schema.Field("cellTexture", cellTexture);
    schema.Field("shader", shader);
    schema.Field("cameras", cameras);
    schema.Field("quadRenderer", quadRenderer).Required();
    schema.Field("renderFactor", renderFactor);
    schema.Field("displayFactor", displayFactor);
    schema.Method("Enable", &PixelRenderMode::Enable);
    schema.Method("Disable", &PixelRenderMode::Disable);
}

void PixelRenderMode::Awake() {
    SingletonBehaviour::Awake();
    // isActive and OnModeChanged are shared by all instances, so one that is not registered must
    // not reset them here.
    if (IsRegistered()) Disable();
}

void PixelRenderMode::Start() {
    const bool hasCards = CardManager::Exists();
    // The event only reports later changes, so the card that is active already is applied by hand
    // first.
    SetMode(hasCards && AsksForLowResolution(&CardManager::GetInstance().GetActiveCard()));
    if (hasCards) CardManager::OnActiveCardChanged.Add(this, &PixelRenderMode::HandleActiveCardChanged);
}

void PixelRenderMode::OnDestroy() {
    CardManager::OnActiveCardChanged.Remove(this, &PixelRenderMode::HandleActiveCardChanged);
    Disable();
    SingletonBehaviour::OnDestroy();
}

void PixelRenderMode::HandleActiveCardChanged(int cardNumber) {
    const Shared<CardEntry> entry =
        CardManager::Exists() ? CardManager::GetInstance().GetCardEntryByNumber(cardNumber) : nullptr;
    // A card number without an entry turns the mode off.
    SetMode(entry && AsksForLowResolution(&entry->GetCard()));
}

void PixelRenderMode::SetMode(bool on) {
    // The Exists checks stand before each GetInstance, and short-circuiting keeps the calls from
    // running without them.
    const bool allowed = on && ItemStore::Exists() && ItemStore::GetInstance().AreAllItemsOwned() &&
                         CardManager::Exists() && CardManager::GetInstance().GetOwnedCardCount() >= cardsNeeded;
    allowed ? Enable() : Disable();
}

Camera& PixelRenderMode::GetOwnCamera() {
    if (!ownCamera) ownCamera = GetComponent<Camera>();
    return *ownCamera;
}

bool PixelRenderMode::EnsureMaterial() {
    // The material is made once and outlives Disable, so later calls return true without asking
    // for the shader again.
    if (!material && shader && SystemInfo::SupportsImageEffects()) material = std::make_shared<Material>(shader);
    return material != nullptr;
}

void PixelRenderMode::Enable() {
    // A second call while on returns here, so the textures are not rebuilt and the event is not
    // raised again.
    if (renderTexture || !EnsureMaterial()) return;
    const int nativeWidth = ScreenResolution::GetNativeWidth(), nativeHeight = ScreenResolution::GetNativeHeight();
    // At the default factor of 0.25 a 1920 by 1080 screen gives 480 by 270.
    renderTexture = std::make_shared<RenderTexture>(Mathf::RoundToInt(nativeWidth * renderFactor),
                                                    Mathf::RoundToInt(nativeHeight * renderFactor), 16);
    renderTexture->filterMode = FilterMode::Point;
    const int displayWidth = Mathf::RoundToInt(nativeWidth * displayFactor);
    const int displayHeight = Mathf::RoundToInt(nativeHeight * displayFactor);
    displayTexture = std::make_shared<RenderTexture>(displayWidth, displayHeight, 0, RenderTextureFormat::RGB565);
    displayTexture->filterMode = FilterMode::Point;

    for (const Ref<Camera>& camera : cameras) {
        if (camera) camera->targetTexture = renderTexture;
    }
    Camera& own = GetOwnCamera();
    own.SetEnabled(true);
    own.ResetAspect();
    own.SetAspect(1);

    material->SetMainTexture(displayTexture);
    material->SetTexture(cellProperty, cellTexture);
    material->SetFloat(widthProperty, static_cast<float>(displayWidth));
    material->SetFloat(heightProperty, static_cast<float>(displayHeight));
    quadRenderer->SetSharedMaterial(material);

    isActive = true;
    OnModeChanged.Raise(true);
}

void PixelRenderMode::Disable() {
    // Cleared first, so that OnPreRender no longer touches the textures released below.
    isActive = false;
    // The cameras let go of the texture before it is released.
    for (const Ref<Camera>& camera : cameras) {
        if (camera) camera->targetTexture = nullptr;
    }
    // Looked up here without GetOwnCamera, which dereferences its result; an object without a
    // camera is allowed in this method.
    if (const Ref<Camera> own = GetComponent<Camera>()) own->SetEnabled(false);
    for (Shared<RenderTexture>* texture : {&renderTexture, &displayTexture}) {
        if (*texture) (*texture)->Release();
        *texture = nullptr;
    }
    OnModeChanged.Raise(false);
}

void PixelRenderMode::OnPreRender() {
    if (!isActive) return;
    Graphics::Blit(*renderTexture, displayTexture.get());
    // Fog is a global setting, so it is put aside just while this camera draws the quad, and
    // OnPostRender puts it back.
    savedFog = std::exchange(RenderSettings::fog, false);
}

void PixelRenderMode::OnPostRender() { RenderSettings::fog = savedFog; }
