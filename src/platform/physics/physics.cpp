#include "platform/physics/physics.h"

#include "platform/core/time.h"
#include "platform/physics/trigger_system.h"
#include "platform/scene/game_object.h"

namespace {

EnabledList<Collider> colliders;
EnabledList<Rigidbody> bodies;
TriggerSystem triggers;
std::uint64_t lastSerial = 0;

/// The bodies by their transform, made anew in each step: far cheaper than a component search for each collider.
/// A table of open addressing for the few hundred bodies stays in the cache, where one with a place for every object
/// would not, and the transform is what the walk up the hierarchy holds anyway.
class BodyIndex {
public:
    void Fill(const std::vector<Rigidbody*>& bodies) {
        std::size_t size = 16;
        while (size < 2 * bodies.size()) size *= 2;
        cells.assign(size, {});
        mask = size - 1;
        for (Rigidbody* body : bodies) {
            // Of two bodies on one object, the later one counts.
            Cell& cell = cells[Probe(&body->GetTransform())];
            cell = {&body->GetTransform(), body};
        }
    }

    Rigidbody* Find(const Transform* transform) const { return cells[Probe(transform)].body; }

private:
    struct Cell {
        const Transform* transform = nullptr;
        Rigidbody* body = nullptr;
    };

    /// The cell that holds the transform, or the empty one where it would go.
    std::size_t Probe(const Transform* transform) const {
        // Blocks are 16 bytes apart at the least, so the low bits say nothing.
        const auto key = reinterpret_cast<std::uintptr_t>(transform) >> 4;
        std::size_t at = (key * 0x9e3779b97f4a7c15u >> 20) & mask;
        while (cells[at].transform && cells[at].transform != transform) at = (at + 1) & mask;
        return at;
    }

    std::vector<Cell> cells = std::vector<Cell>(1);
    std::size_t mask = 0;
};

BodyIndex bodyIndex;
std::vector<Rigidbody*> steppedBodies;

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

Rigidbody* Physics::FindBody(const Collider& collider) {
    // Nothing changes the hierarchy during the step's walk over the colliders, so the plain parents are safe here.
    for (const Transform* at = &collider.GetTransform(); at; at = at->parent) {
        if (Rigidbody* body = bodyIndex.Find(at)) return body;
    }
    return nullptr;
}

void Physics::Step() {
    steppedBodies.clear();
    bodies.ForEach([](Rigidbody& body) {
        body.Integrate(Time::fixedDeltaTime);
        steppedBodies.push_back(&body);
    });
    bodyIndex.Fill(steppedBodies);

    triggers.Begin();
    colliders.ForEach([](Collider& collider) { triggers.Add(collider, FindBody(collider)); });
    triggers.Finish();
}
