// How gestures move the album between its grid and its row.

#include "foundation/gestures/gesture_manager.h"
#include "foundation/gestures/pan_gesture_recognizer.h"
#include "foundation/gestures/pinch_gesture_recognizer.h"
#include "foundation/gestures/press_recognizers.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "ui/album/carousel_base.h"
#include "ui/album/carousel_card.h"

namespace {

// Cards lie at z 0, and camera positions are kept at this depth in front of them.
constexpr float cameraDepth = -5;
/// Above this zoom amount a pinch is under way, and taps are ignored.
constexpr float restingZoom = 0.01f;
// Zoom amount for a pinch's change of scale, times the screen's width in pixels.
constexpr float gridPinchFactor = 550;
// On a screen 1700 pixels wide, a scale change of 1 moves the zoom amount by 0.5.
constexpr float zoomedPinchFactor = 850;
/// In screen widths.
constexpr float smallestPan = 0.01f;
// World units that the camera travels for a pan across the full width of the screen.
constexpr float unitsPerSwipe = 6;

Vector3 AtDepth(Vector3 point, float z) { return {point.x, point.y, z}; }

}  // namespace

Vector3 CarouselBase::GetCellOffset(int index) const {
    // Centres the grid on zero: with 8 columns the places run from -3.5 to 3.5, and with 3 rows
    // from -1 to 1. The y part is negated because row 0 is at the top.
    const auto fromMiddle = [](int place, int count) { return static_cast<float>(2 * place - count + 1) / 2; };
    return {fromMiddle(index % columns, columns) * cellWidth, -fromMiddle(index / columns, rows) * cellHeight, 0};
}

Vector3 CarouselBase::GetCellPosition(int index) const {
    // Depends on overviewPosition, so after BeginPinch moves that, the cells lie elsewhere too.
    return AtDepth(overviewPosition + GetGridOffset() + GetCellOffset(index), 0);
}

Vector3 CarouselBase::GetCameraPlaceOn(int index) const {
    // Reads where the card stands now, so the index must be valid and a card in the middle of a
    // move gives its old place.
    return AtDepth(cards[index]->GetTransform().GetPosition() - cameraOffset, cameraDepth);
}

Vector3 CarouselBase::ToWorld(Vector2 screenPoint) const {
    return albumCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

int CarouselBase::FindNearestCard(Vector3 point, float limit) const {
    const auto distanceTo = [&](const Ref<CarouselCard>& card) {
        return Vector3::Distance(card->GetTransform().GetPosition(), AtDepth(point, 0));
    };
    // The list must not be empty, since the result is dereferenced. Of equally near cards the
    // first wins, and one exactly at the limit still counts.
    const auto nearest = std::ranges::min_element(cards, {}, distanceTo);
    return distanceTo(*nearest) > limit ? -1 : static_cast<int>(nearest - cards.begin());
}

bool CarouselBase::FocusNear(Vector3 point, float limit) {
    // A miss overwrites the focus with -1 and leaves focusTarget alone, so callers must check
    // before they index the cards.
    focusIndex = FindNearestCard(point, limit);
    if (focusIndex >= 0) focusTarget = GetCameraPlaceOn(focusIndex);
    return focusIndex >= 0;
}

void CarouselBase::SetZoom(float amount) {
    // Only targets are set here, and Update eases towards them. Halfway, with the default sizes 10
    // and 2.5, the camera's size heads for 6.25.
    zoomAmount = Mathf::Clamp01(amount);
    cameraTarget = Vector3::Lerp(overviewPosition, focusTarget, zoomAmount);
    zoomTarget = Mathf::Lerp(overviewZoom, zoomedSize, zoomAmount);
}

void CarouselBase::ZoomIn() {
    SetZoom(1);
    EnterRow();
}

void CarouselBase::ZoomOut() {
    SetZoom(0);
    LeaveRow();
}

void CarouselBase::EnterRow() {
    // A pinch that ends still zoomed comes through here again, and the exchange keeps the
    // recognizer from being added twice.
    if (!std::exchange(panActive, true)) GestureManager::AddRecognizer(panRecognizer);
    SetFocusIndex(focusIndex);
    const Vector3 step = style.rowDirection * GetRowSpacing();
    // Counted back from the focused card so that this one stays in place. With card 3 at x = 4 and
    // a step of 1 to the right, the row starts at x = 1.
    rowStart = cards[focusIndex]->GetTransform().GetPosition() - step * static_cast<float>(focusIndex);
    for (int i = 0; i < cards.Count(); ++i) cards[i]->MoveTo(true, rowStart + step * static_cast<float>(i));
    mode = Mode::Zoomed;
}

void CarouselBase::LeaveRow() {
    if (std::exchange(panActive, false)) GestureManager::RemoveRecognizer(panRecognizer);
    // A pan cut off by zooming out must not count as begun when the row returns.
    panStarted = false;
    for (int i = 0; i < cards.Count(); ++i) cards[i]->MoveTo(true, GetCellPosition(i));
    mode = Mode::Grid;
}

void CarouselBase::OnTap() {
    const Vector3 point = ToWorld(tapRecognizer->GetTouchCentroid());
    if (mode == Mode::Zoomed) {
        // Only the focused card flips; the sound is left out when Flip refuses.
        if (FindNearestCard(point, tapReach) == focusIndex && cards[focusIndex]->Flip()) PlayFlipSound();
    } else if (zoomAmount <= restingZoom && FocusNear(point, tapReach)) {
        ZoomIn();
    }
}

void CarouselBase::OnPinchChanged() {
    // The first change only picks the card, and its scale is not applied.
    if (!std::exchange(pinchStarted, true)) return BeginPinch();
    if (focusIndex < 0) return;
    const float factor = mode == Mode::Grid ? gridPinchFactor : zoomedPinchFactor;
    SetZoom(zoomAmount + pinchRecognizer->deltaScale / Screen::GetSize().x * factor);
}

void CarouselBase::BeginPinch() {
    if (mode == Mode::Grid) {
        FocusNear(ToWorld(pinchRecognizer->GetTouchCentroid()), style.pinchReach);
        return;
    }
    // Uses the camera's eased position, so the card that is in view now is chosen, not the one it
    // is heading for. Without a match the old focus stays.
    const int nearest = FindNearestCard(albumCamera->GetTransform().GetPosition(), style.pinchReach);
    if (nearest >= 0) SetFocusIndex(nearest);
    focusTarget = GetCameraPlaceOn(focusIndex);
    // The grid forms again around the focused card.
    const Vector3 card = cards[focusIndex]->GetTransform().GetPosition();
    // Solves the cell formula for the camera: a card at x = 6 whose cell offset is -2.5, with no
    // grid offset, puts the overview at x = 8.5. Zooming out then leaves this card where it is.
    overviewPosition = AtDepth(card - GetCellOffset(focusIndex) - GetGridOffset(), cameraDepth);
}

void CarouselBase::OnPinchEnded() {
    pinchStarted = false;
    // The mode is still the one from before the release, so it selects the threshold. The grid
    // includes its limit, the row does not.
    const bool zoomed = mode == Mode::Grid ? zoomAmount >= style.zoomInAmount : zoomAmount > style.stayZoomedAmount;
    zoomed ? ZoomIn() : ZoomOut();
}

void CarouselBase::OnPanMoved() {
    // The first movement only marks the start of the pan.
    if (!std::exchange(panStarted, true)) return;
    const Vector3 delta{panRecognizer->delta.x, panRecognizer->delta.y, 0};
    const float share = Vector3::Dot(delta, style.rowDirection) / Screen::GetSize().x;
    // The camera moves against the finger, so the cards follow it. A pan of 100 pixels on a width
    // of 1000 is a share of 0.1 and moves it 0.6 units.
    if (std::abs(share) > smallestPan) cameraTarget -= style.rowDirection * (share * unitsPerSwipe);
}

void CarouselBase::OnPanEnded() {
    panStarted = false;
    // Zooming out may have ended the row while the finger was still down.
    if (mode != Mode::Zoomed) return;
    const float along = Vector3::Dot(cameraTarget + cameraOffset - rowStart, style.rowDirection);
    // With a spacing of 2, a point 5.2 along the row gives 2.6 and so card 3. Beyond either end
    // the clamp picks the outermost card.
    SetFocusIndex(std::clamp(Mathf::RoundToInt(along / GetRowSpacing()), 0, cards.Count() - 1));
    // Worked out from the row, since the card itself may still be on its way there.
    const Vector3 card = rowStart + style.rowDirection * (GetRowSpacing() * static_cast<float>(focusIndex));
    cameraTarget = focusTarget = AtDepth(card - cameraOffset, cameraDepth);
}
