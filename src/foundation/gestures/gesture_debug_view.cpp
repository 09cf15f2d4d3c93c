/*
 * Sets up five recognizers with the gesture manager and reports each frame which of their areas
 * are active. Four areas are read from the recognizer's state after the manager's step, while the
 * first region reports through an event during that step. The host builds the view at its start,
 * draws the areas once, updates them every frame and prints the result as rows of text.
 */
#include "foundation/gestures/gesture_debug_view.h"

#include "foundation/gestures/gesture_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(GestureDebugHost);

namespace {

constexpr Vector2 fullAreaSize{24, 30};
/// The areas shrink on a screen that is narrower than this.
constexpr float fullSizeAspect = 1.7f;
// The place of the region whose event is handled. It must match the order of the recognizer list,
// the colours and the labels.
constexpr int firstRegion = 3;
constexpr float areaAlpha = 0.2f;
constexpr float labelWidth = 50;

}  // namespace

GestureDebugView::GestureDebugView() {
    // At an aspect of 1.36 the factor is 0.8 and an area measures 19.2 by 24. Wider screens stop
    // at factor 1.
    const auto [width, height] = fullAreaSize * std::min(Camera::GetMain()->GetAspect() / fullSizeAspect, 1.0f);
    const float right = GestureManager::GetInstance().designResolution.x;
    const auto region = std::make_shared<RegionRecognizer>(GestureRect(right - 2 * width, 0, width, height), 0);
    region->OnFirstEvent.Add(this, &GestureDebugView::MarkRegionPressed);
    recognizers = {std::make_shared<PressRecognizer>(GestureRect(0, 0, width, height)),
                   std::make_shared<PressRecognizer>(GestureRect(width + 1, 0, width, height)),
                   std::make_shared<PressRecognizer>(GestureRect(0, 0.7f * height, 2 * width + 1, 20)), region,
                   std::make_shared<RegionRecognizer>(GestureRect(right - width, 0, width, height), 0)};
    for (const auto& recognizer : recognizers) GestureManager::AddRecognizer(recognizer);
}

GestureDebugView::~GestureDebugView() {
    // The manager shares ownership of the region, which can therefore live longer than this view
    // and must not call back into it.
    static_cast<RegionRecognizer&>(*recognizers[firstRegion]).OnFirstEvent.RemoveAll(this);
}

void GestureDebugView::MarkRegionPressed() { isActive[firstRegion] = true; }

void GestureDebugView::UpdateRecognizerStates() {
    // Cleared before the step, because the first region sets its flag while the touches are
    // processed. For the same reason the loop below passes it over.
    isActive = {};
    GestureManager::ProcessTouches();
    for (int i = 0; i < areaCount; ++i) {
        if (i != firstRegion) isActive[i] = recognizers[i]->GetState() == GestureState::Recognized;
    }
}

void GestureDebugView::Draw() const {
    const std::array colors{Color::green, Color::green, Color::white, Color::cyan, Color::magenta};
    for (int i = 0; i < areaCount; ++i) DrawArea(*recognizers[i]->boundary, colors[i]);
}

void GestureDebugView::DrawArea(const GestureRect& area, Color color) {
    GameObject& quad = CreatePrimitive(PrimitiveType::Quad);
    const Vector3 center = Camera::GetMain()->ScreenToWorldPoint({area.GetCenter().x, area.GetCenter().y, 0});
    const Vector2 scale = GestureManager::GetInstance().worldUnitsPerPixel;
    quad.GetTransform().SetPosition({center.x, center.y, 0});
    quad.GetTransform().SetLocalScale({area.width * scale.x, area.height * scale.y, 0});

    const auto material = std::make_shared<Material>(Shader::Find("sprite"), BlendMode::Alpha);
    // The colour's own alpha is replaced, so that the scene shows through.
    material->SetColor({color.r, color.g, color.b, areaAlpha});
    quad.GetComponent<Renderer>()->SetMaterial(material);
}

void GestureDebugHost::OnGUI() {
    // Empty before Start and after OnDestroy.
    if (!view) return;
    constexpr std::array labels{"Left", "Right", "Up", "A", "B"};
    for (int i = 0; i < GestureDebugView::areaCount; ++i) {
        if (i == firstRegion) Gui::Space(4);
        Gui::Row([&] {
            Gui::Label(labels[i], labelWidth);
            Gui::Label(view->IsAreaActive(i) ? "true" : "false");
        });
    }
}
