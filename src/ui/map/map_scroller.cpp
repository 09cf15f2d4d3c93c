/*
 * Slides a chart towards a clamped target: GlideTo sets it, Update closes in on it frame by frame,
 * and JumpTo goes there at once.
 */
#include "ui/map/map_scroller.h"

VELTRANE_COMPONENT(MapScroller);

void MapScroller::Describe(Schema& schema) {
    schema.Field("lowest", lowest);
    schema.Field("highest", highest);
    schema.Field("speed", speed);
}

void MapScroller::JumpTo(Vector3 place) {
    GlideTo(place);
    GetTransform().SetLocalPosition(*target);
}

void MapScroller::GlideTo(Vector3 place) {
    // The chart moves against the place: one at (3, 5) needs the chart at (-3, -5).
    target = Vector3(Mathf::Clamp(-place.x, lowest.x, highest.x), Mathf::Clamp(-place.y, lowest.y, highest.y),
                     GetTransform().GetLocalPosition().z);
}

void MapScroller::Update() {
    if (!target) return;
    Transform& chart = GetTransform();
    // The target is kept after arrival, so a chart moved by other means is drawn back.
    chart.SetLocalPosition(Vector3::Lerp(chart.GetLocalPosition(), *target, speed * Time::GetDeltaTime()));
}
