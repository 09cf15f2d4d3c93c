/*
 * Scrolls a list between two rest positions that mirror each other about the middle of the view,
 * and keeps the indicator in step. SetContent takes rows that are already placed, enables dragging
 * if they outgrow the view, closes any gap at the ends and has the indicator set up a frame later.
 * Drags and programmed scrolling then both go through MoveItems, which applies the limits.
 */
#include "ui/lists/scroll_list.h"

#include "platform/graphics/gizmos.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(ScrollList);

void ScrollList::Describe(Schema& schema) {
    RowList::Describe(schema);
    schema.Field("indicator", indicator);
    schema.Field("visibleCount", visibleCount);
    schema.Field("viewLength", viewLength);
}

void ScrollList::Awake() {
    RowList::Awake();
    SetDraggable(OutgrowsView());
    // RecordStart resets the travel that Setup then shortens, so the two must run in this order.
    indicator.RecordStart();
    indicator.Setup(items.Count(), visibleCount);
}

void ScrollList::OnEnable() {
    if (isIndicatorStale) StartCoroutine(SetUpIndicator());
}

bool ScrollList::OutgrowsView(float extraLength) const {
    return viewLength < spacing * static_cast<float>(items.Count()) + extraLength;
}

void ScrollList::SetContent(Rows rows, float extraLength) {
    items = std::move(rows);
    SetDraggable(OutgrowsView(extraLength));
    if (!items.empty()) CloseGapAtEnds();
    isIndicatorStale = indicator.HasBar();
    if (isIndicatorStale && GetGameObject().IsActiveInHierarchy()) StartCoroutine(SetUpIndicator());
}

void ScrollList::CloseGapAtEnds() {
    // With a view of 130 and a spacing of 20 the last row may rest at -55. One left at -30 makes a
    // gap of 25, and all rows go back by that much.
    const float gapAtBottom = HeightOf(items.Count() - 1) + GetTopRest();
    if (HeightOf(0) < GetTopRest() || visibleCount >= items.Count()) {
        ResetToTop();
    } else if (gapAtBottom > 0) {
        ShiftAll(-gapAtBottom);
    }
}

Routine ScrollList::SetUpIndicator() {
    co_await NextFrame{};
    // Cleared only here, so content that is set while the list is inactive leaves it true, and
    // OnEnable then starts the setup.
    isIndicatorStale = false;
    indicator.Setup(items.Count(), visibleCount);
    UpdateIndicator();
}

void ScrollList::UpdateIndicator() { indicator.UpdatePosition(items, spacing, viewLength, GetAxis()); }

void ScrollList::MoveItems(float distance) {
    ShiftWithin(distance, 0, GetTopRest(), -GetTopRest());
    UpdateIndicator();
}

void ScrollList::MoveItemsBelowHeader(float distance) {
    // With a view of 130 and a spacing of 20, row 1 stops at 45, half a row lower than the usual
    // 55, which leaves the header centred on the edge of the view at 65.
    ShiftWithin(distance, 1, viewLength / 2 - spacing, -GetTopRest());
    UpdateIndicator();
}

void ScrollList::MoveRange(int first, int last, float distance) {
    ShiftRows(first, last, distance);
    UpdateIndicator();
}

bool ScrollList::CanMove(float distance) const {
    return distance < 0 || (!items.empty() && HeightOf(items.Count() - 1) + distance < -GetTopRest());
}

void ScrollList::ScrollRowTo(int index, float height) {
    if (OutgrowsView()) MoveItems(height - HeightOf(Mathf::Clamp(index, 0, items.Count() - 1)));
}

float ScrollList::GetScrollOffset(int index) const {
    return items.HasIndex(index) && OutgrowsView() ? -HeightOf(index) : 0;
}

void ScrollList::ResetToTop() {
    if (!items.empty()) ShiftAll(GetTopRest() - HeightOf(0));
}

bool ScrollList::IsScrolledFromTop() const {
    constexpr float roundingError = 1e-3f;
    return !items.empty() && HeightOf(0) > GetTopRest() + roundingError;
}

void ScrollList::MoveItem(int from, int to) {
    if (!items.HasIndex(to)) ThrowIndexOutOfRange(to, items.Count());
    const Ref<Transform> row = items[from];
    items.RemoveAt(from);
    // `to` counts after the removal: moving 0 to 2 turns A B C D into B C A D.
    items.insert(items.begin() + to, row);
}

void ScrollList::SwapItems(int first, int second) {
    const Vector3 place = items[first]->GetLocalPosition();
    items[first]->SetLocalPosition(items[second]->GetLocalPosition());
    items[second]->SetLocalPosition(place);
    std::swap(items[first], items[second]);
}

bool ScrollList::IsEitherInView(int from, int to, int passed, int skip) const {
    if (skip > 0) return true;
    // Halved as an integer: of 10 rows 5 count on each side, or 4 when a move towards the top
    // passes `passed`. Of 9 rows it is 4 either way.
    const int rowsEachSide = (visibleCount - (to <= passed && passed < from)) / 2;
    const float reach = spacing * static_cast<float>(rowsEachSide) + 1;
    return std::abs(HeightOf(from)) < reach || std::abs(HeightOf(to)) < reach;
}

void ScrollList::UpdateCollider(bool draggable) {
    SetDraggable(draggable && OutgrowsView());
    // Moves are matched by touch id alone, so a finger that is already down would go on dragging a
    // frozen list.
    if (!IsColliderEnabled()) trackedTouchId = noTouch;
}

bool ScrollList::IsColliderEnabled() const { return GetDragCollider() && GetDragCollider()->IsEnabled(); }

bool ScrollList::OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position) {
    OnTapped.Raise(*this, touchId, camera, position);
    return RowList::OnTapReleased(touchId, camera, handler, position);
}

void ScrollList::OnDrawGizmos() {
    const Vector3 middle = GetTransform().GetPosition();
    Gizmos::color = Color::red;
    Gizmos::DrawWireCube(middle, horizontal ? Vector3{viewLength, width, 0} : Vector3{width, viewLength, 0});
    Gizmos::color = Color::green;
    if (const Ref<BoxCollider> box = GetDragCollider()) Gizmos::DrawWireCube(middle, box->size);
}
