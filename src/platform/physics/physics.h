#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/layer_mask.h"

class Physics {
public:
    static constexpr Vector3 gravity{0, -9.81f, 0};

    /// The nearest collider on one of the layers, triggers included, as things stand at this moment.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             LayerMask layers = LayerMask::All());
    /// Holds for as long as both live, also while they are switched off.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    /// One fixed step: moves the bodies, then sends the trigger messages.
    static void Step();

private:
    friend class Collider;
    friend class Rigidbody;

    static void Add(Collider& collider);
    static void Add(Rigidbody& body);
    /// The body that the collider moves with: the nearest up its hierarchy, as the last step found them.
    static Rigidbody* FindBody(const Collider& collider);
};
