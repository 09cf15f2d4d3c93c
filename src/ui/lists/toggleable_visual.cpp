/*
 * Shows a scroll bar only while some rows are out of view, and sizes and places it. RecordStart
 * comes first, Setup follows whenever the row count changes, and UpdatePosition follows each
 * scroll.
 */
#include "ui/lists/toggleable_visual.h"

#include "tween/transitions/show_hide_transition.h"

void ToggleableVisual::Describe(Schema& schema) {
    schema.Field("visualObject", visualObject);
    schema.Field("transition", transition);
    schema.Field("bar", bar);
    schema.Field("travel", travel);
    schema.Field("maxBarScale", maxBarScale);
    schema.Field("enabled", enabled);
}

// Acts only on the change to disabled, and hides directly because SetVisible ignores a disabled
// visual. After enabling, nothing shows until the next SetVisible.
void ToggleableVisual::SetEnabled(bool value) {
    if (std::exchange(enabled, value) == value || enabled) return;
    if (transition) return transition->ShowImmediate(false);
    if (visualObject) visualObject->SetActive(false);
}

bool ToggleableVisual::IsVisible() const {
    return transition ? transition->IsVisible() : visualObject && visualObject->IsActiveSelf();
}

void ToggleableVisual::SetVisible(bool visible) {
    if (!enabled) return;
    if (transition) return transition->Show(visible);
    if (visualObject) visualObject->SetActive(visible);
}

void ToggleableVisual::RecordStart() {
    if (!bar) return;
    barStart = bar->GetLocalPosition();
    currentTravel = travel;
}

void ToggleableVisual::Setup(int rowCount, int visibleCount) {
    SetVisible(visibleCount < rowCount);
    if (visibleCount >= rowCount || !bar) return;
    // With 10 of 40 rows in view the share is 0.25: a maxBarScale of 9 gives a scale of 3, and a
    // travel of 100 shrinks to 75.
    const float shareInView = static_cast<float>(visibleCount) / static_cast<float>(rowCount);
    const Vector3 scale = bar->GetLocalScale();
    bar->SetLocalScale({scale.x, Mathf::Lerp(1, maxBarScale, shareInView), scale.z});
    currentTravel = Mathf::Lerp(travel, 0, shareInView);
}

void ToggleableVisual::UpdatePosition(const List<Ref<Transform>>& rows, float spacing, float viewLength, Vector3 axis) {
    // Ten rows 20 apart in a view of 130 give a range of 70. At the top the last row is 125 away,
    // and (125 - 55) / 70 = 1 keeps the bar at its start; at the bottom it is 55 away, and the bar
    // has gone its whole travel.
    const float range = spacing * static_cast<float>(rows.Count()) - viewLength;
    if (!enabled || !bar || range <= 0) return;
    const float lastRowDistance = std::abs(Vector3::Dot(rows.back()->GetLocalPosition(), axis));
    const float shareLeft = Mathf::Clamp01((lastRowDistance - (viewLength - spacing) / 2) / range);
    bar->SetLocalPosition(barStart + Vector3::down * ((1 - shareLeft) * currentTravel));
}
