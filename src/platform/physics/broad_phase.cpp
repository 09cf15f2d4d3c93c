/*
 * Fills the grid: each cell heads a linked list of box indices, newest first, with all the links
 * in one vector.
 */
#include "platform/physics/broad_phase.h"

// Restarting queryCount is fine because the boxes go too, and their lastQuery marks with them.
void BroadPhase::Clear() {
    std::ranges::fill(firstLinks, none);
    links.clear();
    boxes.clear();
    queryCount = 0;
}

void BroadPhase::Add(int id, const Bounds& bounds) {
    const int index = static_cast<int>(boxes.size());
    const Box& box = boxes.emplace_back(Box{bounds.GetMin(), bounds.GetMax(), id});
    ForEachCell(box.min, box.max, [&](int cell) {
        links.push_back({index, firstLinks[cell]});
        firstLinks[cell] = static_cast<int>(links.size()) - 1;
    });
}
