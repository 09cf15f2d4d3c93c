#include "ui/modal_panel.h"

#include "platform/graphics/renderer.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_base.h"

VELTRANE_COMPONENT(ModalPanel);

namespace {

/// In the menus' units along the camera's view, which looks along +z.
constexpr float frontGap = 1;

}  // namespace

void ModalPanel::Describe(Schema& schema) { schema.Field("transition", transition); }

void ModalPanel::Awake() {
    if (!transition) transition = GetComponent<ShowHideTransition>();
}

bool ModalPanel::IsVisible() const {
    if (!GetGameObject().IsActiveInHierarchy()) return false;
    return !transition || transition->IsVisible();
}

// What the screen lays out may change while the panel is hidden, so each showing measures again.
void ModalPanel::LateUpdate() {
    const bool isVisible = IsVisible();
    if (isVisible && !wasVisible) BringToFront();
    wasVisible = isVisible;
}

void ModalPanel::BringToFront() {
    const Ref<ScreenBase> screen = GetComponentInParent<ScreenBase>();
    if (!screen) return;
    float nearestOther = Mathf::Infinity, farthestOwn = -Mathf::Infinity;
    for (const Ref<Renderer>& renderer : screen->GetComponentsInChildren<Renderer>()) {
        const Bounds box = renderer->GetBounds();
        if (Contains(*renderer)) {
            farthestOwn = std::max(farthestOwn, box.GetMax().z);
        } else {
            nearestOther = std::min(nearestOther, box.GetMin().z);
        }
    }
    const float overlap = farthestOwn - nearestOther + frontGap;
    if (overlap <= 0 || !std::isfinite(overlap)) return;
    Transform& place = GetTransform();
    place.SetPosition(place.GetPosition() - Vector3::forward * overlap);
}
