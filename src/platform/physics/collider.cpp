/*
 * Turns sphere and box colliders into world-space shapes, worked out from the transform on each
 * call so that they follow the object. Raycast tests that shape, and enabling a collider enters it
 * with Physics, which walks the colliders in its steps and ray casts.
 */
#include "platform/physics/collider.h"

#include "platform/assets/schema.h"
#include "platform/physics/physics.h"

VELTRANE_COMPONENT(SphereCollider);
VELTRANE_COMPONENT(BoxCollider);

namespace {

// Mirrored objects have negative scales, but the shape tests need half sizes that are not
// negative.
Vector3 Abs(Vector3 vector) { return Vector3::Max(vector, -vector); }

}  // namespace

Transform& RaycastHit::GetTransform() const {
    const Ref<Rigidbody> body = collider->GetAttachedRigidbody();
    return body ? body->GetTransform() : collider->GetTransform();
}

void Collider::Describe(Schema& schema) {
    schema.Field("center", center);
    schema.Field("isTrigger", isTrigger);
}

void Collider::OnEnable() { Physics::Add(*this); }

Ref<Rigidbody> Collider::GetAttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const std::optional<Shape::Hit> hit = GetShape().Raycast(ray);
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    // Looked up last, so that only rays that hit within range pay for the search up the hierarchy.
    const Ref<Rigidbody> body = GetAttachedRigidbody();
    if (body && !body->detectCollisions) return std::nullopt;
    return RaycastHit{const_cast<Collider*>(this), ray.GetPoint(hit->distance), hit->normal, hit->distance};
}

void SphereCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("radius", radius);
}

Shape SphereCollider::GetShape() const {
    const Vector3 scale = Abs(GetTransform().GetLossyScale());
    // Spheres stay round under uneven scales: radius 0.5 at scale (1, -3, 2) gives 1.5. All three
    // half sizes hold the radius, and the shape code reads x.
    const float worldRadius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return {.center = GetTransform().TransformPoint(center), .halfSize = Vector3::one * worldRadius};
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("size", size);
}

Shape BoxCollider::GetShape() const {
    const Transform& pose = GetTransform();
    return {.center = pose.TransformPoint(center),
            .halfSize = Abs(Vector3::Scale(size, pose.GetLossyScale())) / 2,
            .rotation = pose.GetRotation(),
            .isBox = true};
}
