/*
 * Turns the colliders of one step into enter, stay and exit messages. Add files a snapshot of each
 * under its layer, Finish pairs the layers through the grid, and the sorted pairs are then
 * compared with those of the last step. All pairs are found before the first message goes out, so
 * moving a collider in reply does not change which pairs this step holds. Colliders must be added
 * in ascending serial order, because the comparison and the search in Find both rest on it.
 */
#include "platform/physics/trigger_system.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

bool TriggerSystem::Member::IsStillOn() const { return collider.Get() && (!body || body->detectCollisions); }

void TriggerSystem::Begin() {
    members.clear();
    for (std::vector<int>& layer : layers) layer.clear();
    std::swap(pairs, previousPairs);
    pairs.clear();
    meetings.clear();
}

void TriggerSystem::Add(Collider& collider, Rigidbody* body) {
    // A collider left out here has no member, so SendExit sends nothing for the pairs it was in
    // last step.
    if (body && !body->detectCollisions) return;
    const Shape shape = collider.GetShape();
    const Bounds bounds = shape.GetBounds();
    // One sum tests every coordinate, since an infinity or NaN in any of them carries through.
    if (!std::isfinite(bounds.center.SqrMagnitude() + bounds.extents.SqrMagnitude())) return;
    layers.at(collider.GetGameObject().GetLayer()).push_back(static_cast<int>(members.size()));
    members.push_back({EnabledList<Collider>::Entry(collider), body, collider.serial, shape, bounds});
}

void TriggerSystem::Finish() {
    // Of two layers that meet, the one with fewer colliders fills the grid. Shots, which are many and ignore each
    // other, then only ever look things up.
    for (int layer = 0; layer < LayerMask::layerCount; ++layer) {
        if (layers[layer].empty()) continue;
        LayerMask larger;
        for (int other = 0; other < LayerMask::layerCount; ++other) {
            // Equal sizes are settled by layer number, so two layers are paired from one side
            // only: with 4 colliders each, layer 3 takes layer 5 but not the reverse. A layer also
            // takes itself.
            if (std::pair(layers[other].size(), other) >= std::pair(layers[layer].size(), layer)) {
                larger = larger | LayerMask::Of(other);
            }
        }
        FindPairs(layer, larger & LayerMask::GetCollisionMask(layer));
    }
    std::ranges::sort(meetings);
    SendMessages();
}

void TriggerSystem::FindPairs(int fewLayer, LayerMask partners) {
    if (partners == LayerMask{}) return;
    grid.Clear();
    for (int index : layers[fewLayer]) grid.Add(index, members[index].bounds);

    for (int layer = 0; layer < LayerMask::layerCount; ++layer) {
        if (!partners.Contains(layer)) continue;
        for (int index : layers[layer]) {
            const Member& member = members[index];
            grid.Query(member.bounds, [&](int found) {
                // Within its own layer a collider finds itself, and each pair can turn up from
                // both sides. Members 2 and 7 are kept when 7 finds 2 and dropped when 2 finds 7.
                if (layer == fewLayer && found >= index) return;
                if (Meet(member, members[found])) meetings.push_back(std::minmax(index, found));
            });
        }
    }
}

bool TriggerSystem::Meet(const Member& a, const Member& b) {
    // Equal when both belong to one body, and also when neither has any.
    if (a.body == b.body || !a.shape.Overlaps(b.shape)) return false;
    Collider& first = *a.collider.Get();
    Collider& second = *b.collider.Get();
    return (first.isTrigger || second.isTrigger) && !first.ignored.Contains(second);
}

// Walks both ascending pair lists side by side. With (1,2) and (1,5) before and (1,5) and (3,4)
// now, it sends an exit, a stay and an enter, in that order.
void TriggerSystem::SendMessages() {
    auto previous = previousPairs.begin();
    for (const auto& [a, b] : meetings) {
        const Pair pair = pairs.emplace_back(members[a].serial, members[b].serial);
        while (previous != previousPairs.end() && *previous < pair) SendExit(*previous++);
        const bool stays = previous != previousPairs.end() && *previous == pair;
        if (stays) ++previous;
        Send(members[a], members[b], stays ? &Script::OnTriggerStay : &Script::OnTriggerEnter);
    }
    while (previous != previousPairs.end()) SendExit(*previous++);
}

void TriggerSystem::SendExit(Pair pair) const {
    const Member* a = Find(pair.first);
    const Member* b = Find(pair.second);
    if (a && b) Send(*a, *b, &Script::OnTriggerExit);
}

void TriggerSystem::Send(const Member& a, const Member& b, Message message) {
    if (!a.IsStillOn() || !b.IsStillOn()) return;
    Collider& first = *a.collider.Get();
    Collider& second = *b.collider.Get();
    first.GetGameObject().Notify(message, second);
    // The first script may have destroyed either collider, so both are checked again.
    if (first.IsAlive() && second.IsAlive()) second.GetGameObject().Notify(message, first);
}

const TriggerSystem::Member* TriggerSystem::Find(std::uint64_t serial) const {
    const auto found = std::ranges::lower_bound(members, serial, {}, &Member::serial);
    return found != members.end() && found->serial == serial ? &*found : nullptr;
}
