#include "platform/physics/physics.h"

#include "platform/core/time.h"
#include "platform/physics/trigger_system.h"
#include "platform/scene/game_object.h"

namespace {

EnabledList<Collider> colliders;
EnabledList<Rigidbody> bodies;
TriggerSystem triggers;
std::uint64_t lastSerial = 0;

/// Bodies by the slot of their object, made anew in each step: far cheaper than a component search for each collider.
std::vector<Rigidbody*> bodyOfObject;
/// The slots that are set, so that a step clears only those rather than one for every object there ever was.
std::vector<std::size_t> indexedSlots;

void IndexBody(Rigidbody& body) {
    const std::size_t slot = body.GetGameObject().GetId().slot;
    if (slot >= bodyOfObject.size()) bodyOfObject.resize(2 * slot + 1);
    bodyOfObject[slot] = &body;
    indexedSlots.push_back(slot);
}

Rigidbody* FindBody(const Collider& collider) {
    for (const Transform* at = &collider.GetTransform(); at; at = at->GetParent().Get()) {
        const std::size_t slot = at->GetGameObject().GetId().slot;
        if (slot < bodyOfObject.size() && bodyOfObject[slot]) return bodyOfObject[slot];
    }
    return nullptr;
}

}  // namespace

void Physics::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    colliders.Add(collider);
}

void Physics::Add(Rigidbody& body) { bodies.Add(body); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    colliders.ForEach([&](const Collider& collider) {
        if (!layers.Contains(collider.GetGameObject().GetLayer())) return;
        const std::optional<RaycastHit> hit = collider.Raycast(ray, maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    });
    return nearest;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (const auto& [owner, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        owner->ignored.RemoveIf([other = other](const Ref<Collider>& entry) { return !entry || entry.Get() == other; });
        if (ignore) owner->ignored.push_back(other);
    }
}

void Physics::Step() {
    for (const std::size_t slot : indexedSlots) bodyOfObject[slot] = nullptr;
    indexedSlots.clear();
    bodies.ForEach([](Rigidbody& body) {
        body.Integrate(Time::fixedDeltaTime);
        IndexBody(body);
    });

    triggers.Begin();
    colliders.ForEach([](Collider& collider) { triggers.Add(collider, FindBody(collider)); });
    triggers.Finish();
}
