#pragma once

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

class Collider;
class Rigidbody;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    /// The attached rigid body's when there is one, else the collider's.
    Transform& GetTransform() const;
};

/// A volume that rays hit and that sends trigger messages to the scripts on its own object. It follows the object's
/// pose and scale.
class Collider : public Component {
public:
    void Describe(Schema& schema) override;

    /// The nearest up the hierarchy, starting with the collider's own object.
    Ref<Rigidbody> GetAttachedRigidbody() const;
    virtual Shape GetShape() const = 0;
    /// In world space.
    Bounds GetBounds() const { return GetShape().GetBounds(); }
    /// Misses while the collider is switched off, and when the ray starts inside.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity) const;

    /// In the object's own space.
    Vector3 center;
    /// Two colliders meet only when at least one is a trigger.
    bool isTrigger = true;

protected:
    void OnEnable() override;

private:
    friend class Physics;
    friend class TriggerSystem;

    List<Ref<Collider>> ignored;
    /// Counts up with every collider that is enabled, and so fixes the order of messages.
    std::uint64_t serial = 0;
};

class SphereCollider : public Collider {
public:
    void Describe(Schema& schema) override;
    Shape GetShape() const override;

    /// The largest of the object's three scales applies.
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    void Describe(Schema& schema) override;
    Shape GetShape() const override;

    Vector3 size = Vector3::one;
};
