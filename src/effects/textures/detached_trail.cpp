#include "effects/textures/detached_trail.h"

#include "platform/graphics/line_renderer.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(DetachedTrail);

namespace {

/// The trail's shader hides what lies beyond this texture offset.
constexpr const char* cutProperty = "cutPosition";

}  // namespace

void DetachedTrail::Describe(Schema& schema) {
    schema.Field("trailRenderer", trailRenderer).Required();
    schema.Field("scrollSpeed", scrollSpeed);
    schema.Field("cutFactor", cutFactor);
    schema.Field("releaseSpeedFactor", releaseSpeedFactor);
    schema.Field("pointSpacing", pointSpacing);
    schema.Field("pointCount", pointCount);
}

void DetachedTrail::SetTarget(Ref<Transform> value) {
    target = value;
    if (target) TakeOffset();
}

void DetachedTrail::TakeOffset() {
    Transform& own = GetTransform();
    offsetPosition = target->InverseTransformPoint(own.GetPosition());
    offsetRotation = Quaternion::Inverse(target->GetRotation()) * own.GetRotation();
}

void DetachedTrail::Start() {
    // Its shot has named it by now, while it still sat on the shot.
    if (target) TakeOffset();
    GetTransform().SetParent(nullptr);
    GetTransform().SetLocalScale(Vector3::one);
    if (const Ref line = trailRenderer.As<LineRenderer>()) {
        line->useWorldSpace = true;
        line->SetPositions({GetTransform().GetPosition(), GetTransform().GetPosition()});
    }
}

void DetachedTrail::Update() {
    Material& material = *trailRenderer->GetMaterial();
    const Vector2 offset = material.GetMainTextureOffset() + Vector2::right * (scrollSpeed * Time::GetDeltaTime());
    material.SetMainTextureOffset(offset);
    if (target || released) return;
    released = true;
    material.SetFloat(cutProperty, offset.x * cutFactor);
    scrollSpeed *= releaseSpeedFactor;
}

// After the shot has moved this frame, so that the trail keeps up with it.
void DetachedTrail::LateUpdate() {
    if (!target || released) return;
    Transform& own = GetTransform();
    own.SetPosition(target->TransformPoint(offsetPosition));
    own.SetRotation(target->GetRotation() * offsetRotation);
    if (const Ref line = trailRenderer.As<LineRenderer>()) LayRibbon(*line, own.GetPosition());
}

// The last point rides with the shot, and is left behind where the shot has gone a spacing beyond the one before.
void DetachedTrail::LayRibbon(LineRenderer& line, Vector3 head) const {
    const int last = line.GetPositionCount() - 1;
    if (last < 1) {
        line.SetPositions({head, head});
        return;
    }
    line.SetPosition(last, head);
    if (Vector3::Distance(line.GetPosition(last - 1), head) < pointSpacing) return;
    line.SetPositionCount(last + 2);
    line.SetPosition(last + 1, head);
    const int kept = std::max(pointCount, 2);
    if (line.GetPositionCount() <= kept) return;
    List<Vector3> newest;
    for (int i = line.GetPositionCount() - kept; i < line.GetPositionCount(); ++i)
        newest.push_back(line.GetPosition(i));
    line.SetPositions(newest);
}
