#include "screens/showcase/showcase_item.h"

#include "foundation/display/screen_resolution.h"
#include "foundation/input_layer.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/animation/animator.h"
#include "screens/showcase/showcase_event_holder.h"
#include "ui/controls/touch_button.h"

VELTRANE_COMPONENT(ShowcaseItem);

namespace {

constexpr int finishedStage = 2;
constexpr float quarterTurn = 90;
// Negative, so a drag to the right turns the model the opposite way about the vertical axis from
// the idle spin.
constexpr float turnPerScreenWidth = -360;

}  // namespace

void ShowcaseItem::Describe(Schema& schema) {
    schema.Field("itemId", itemId);
    schema.Field("variants", variants).Required();
    schema.Field("lockedPrefab", lockedPrefab).Required();
    schema.Field("marker", marker);
    schema.Field("spinRate", spinRate);
    schema.Field("rotationSmoothing", rotationSmoothing);
}

void ShowcaseItem::Awake() {
    Transform& place = variants[0]->GetTransform();
    lockedModel = Instantiate(lockedPrefab, place.GetPosition(), place.GetRotation());
    lockedModel->GetTransform().SetParent(place.GetParent());
    animator = GetComponent<Animator>();
    // Must be set before RefreshModel, which begins by reading the rotation of the model on show.
    display = place;
    RefreshModel();
    ShowcaseEventHolder::OnChanged.Add(this, &ShowcaseItem::OnCurrentChanged);
}

void ShowcaseItem::Update() {
    const float step = Time::GetDeltaTime();
    // At the default spinRate of 0.2 this is 18 degrees a second, a full turn in 20 seconds.
    if (!inspecting) targetRotation = Quaternion::Euler(0, step * quarterTurn * spinRate, 0) * targetRotation;
    display->SetLocalRotation(Quaternion::Slerp(display->GetLocalRotation(), targetRotation, step * rotationSmoothing));
}

bool ShowcaseItem::IsStageFinished() const {
    return PrefsStore::GetInt(PrefKeys::StageState(PlayMode::Campaign, itemId)) == finishedStage;
}

bool ShowcaseItem::IsVariantUnlocked(int index) const {
    return IsStageFinished() && PrefsStore::GetScrambledInt(PrefKeys::BossKills(itemId, index)) > 0;
}

void ShowcaseItem::SelectVariant(int index) {
    variant = Mathf::Clamp(index, 0, GetMaxVariant());
    RefreshModel();
    OnVariantShown.Raise(*this, variant);
}

// Reads the rotation from the old model before display changes, then gives it to the new one, so
// that the swap shows no jump.
void ShowcaseItem::RefreshModel() {
    const bool locked = IsVariantLocked();
    variants[variant]->SetActive(!locked);
    lockedModel->SetActive(locked);
    targetRotation = savedRotation = dragStartRotation = display->GetLocalRotation();
    display = (locked ? lockedModel : variants[variant])->GetTransform();
    display->SetLocalRotation(targetRotation);
}

void ShowcaseItem::SetMarkerVisible(bool visible) {
    if (marker) marker->SetActive(visible);
}

void ShowcaseItem::SetSelectButton(Ref<TouchButton> button) {
    selectButton = button;
    RefreshSelectButton();
}

void ShowcaseItem::RefreshSelectButton() {
    if (!selectButton) return;
    selectButton->SetInteractable(IsVariantUnlocked(0));
    selectButton->SetAlternate(isCurrent);
}

void ShowcaseItem::OnCurrentChanged(ShowcaseScreen& screen, ShowcaseItem& current) {
    isCurrent = &current == this;
    RefreshSelectButton();
    // Removed first, so that selecting the same item twice does not subscribe it twice.
    screen.OnModeChanged.RemoveAll(this);
    // An item that loses the front is put back to Carousel, which drops its pointer handlers.
    OnModeChanged(isCurrent ? screen.GetMode() : ShowcaseScreen::Mode::Carousel);
    if (!isCurrent) return;
    screen.OnModeChanged.Add(this, &ShowcaseItem::OnModeChanged);
    RefreshModel();
    // Clears the flag as it is read, so the entrance plays once and later selections use the other
    // trigger.
    const bool isEntrance = std::exchange(initial, false);
    if (animator) animator->SetTrigger(isEntrance ? "Enter" : "Select");
}

void ShowcaseItem::OnModeChanged(ShowcaseScreen::Mode mode) {
    const bool inspect = mode == ShowcaseScreen::Mode::Inspect;
    if (std::exchange(inspecting, inspect) == inspect) return;
    SetDragEnabled(true);
    if (inspect) {
        savedRotation = targetRotation;
        InputLayer::OnPointerDown.Add(this, &ShowcaseItem::OnPointerDown);
        InputLayer::OnPointerHeld.Add(this, &ShowcaseItem::OnPointerHeld);
        InputLayer::OnPointerUp.Add(this, &ShowcaseItem::OnPointerUp);
    } else {
        targetRotation = savedRotation;
        InputLayer::OnPointerDown.RemoveAll(this);
        InputLayer::OnPointerHeld.RemoveAll(this);
        InputLayer::OnPointerUp.RemoveAll(this);
    }
}

// Either value lets go of the pointer, so a finger that is still down turns nothing until it is
// pressed again.
void ShowcaseItem::SetDragEnabled(bool allowed) {
    dragEnabled = allowed;
    pointerId = noTouch;
}

void ShowcaseItem::OnPointerDown(int id) {
    if (!dragEnabled || pointerId != noTouch) return;
    pointerId = id;
    downPosition = InputLayer::GetPointerScreenPosition(id);
    dragStartRotation = targetRotation;
}

void ShowcaseItem::OnPointerHeld(int id) {
    if (id != pointerId) return;
    // Measured from where the drag began, not from the last frame: 200 pixels on a screen 800 wide
    // is 0.25, which turns the model -90 degrees from dragStartRotation.
    const float widths = (InputLayer::GetPointerScreenPosition(id).x - downPosition.x) /
                         static_cast<float>(ScreenResolution::GetWidth());
    targetRotation = Quaternion::Euler(0, widths * turnPerScreenWidth, 0) * dragStartRotation;
}

void ShowcaseItem::OnPointerUp(int id) {
    OnPointerHeld(id);
    if (id == pointerId) pointerId = noTouch;
}
