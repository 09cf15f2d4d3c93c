#pragma once

#include <utility>
#include <vector>

#include "platform/math/geometry.h"

/// Finds the boxes that overlap a given one, through a grid over the play plane. The grid repeats in both directions,
/// so it needs no size and follows the level wherever that scrolls.
class BroadPhase {
public:
    void Clear();
    /// Boxes must be finite.
    void Add(int id, const Bounds& bounds);

    /// Calls `found(id)` once for every box that overlaps or touches `bounds`.
    template <class Found>
    void Query(const Bounds& bounds, Found&& found) {
        const Vector3 min = bounds.GetMin(), max = bounds.GetMax();
        ++queryCount;
        ForEachCell(min, max, [&](int cell) {
            for (int link = firstLinks[cell]; link != none; link = links[link].next) {
                Box& box = boxes[links[link].box];
                if (std::exchange(box.lastQuery, queryCount) != queryCount && box.Touches(min, max)) found(box.id);
            }
        });
    }

private:
    /// Cells are one unit wide, about the size of an enemy, and the grid is twice as wide as the view.
    static constexpr int cellsAcross = 32;
    static constexpr int none = -1;

    struct Box {
        bool Touches(Vector3 otherMin, Vector3 otherMax) const {
            // One branch in place of six that the processor cannot foresee.
            return (min.x <= otherMax.x) & (otherMin.x <= max.x) & (min.z <= otherMax.z) & (otherMin.z <= max.z) &
                   (min.y <= otherMax.y) & (otherMin.y <= max.y);
        }

        Vector3 min;
        Vector3 max;
        int id;
        int lastQuery = 0;
    };

    struct Link {
        int box;
        int next;
    };

    /// Shifted so that dropping the fraction rounds down on both sides of the origin.
    static int ToCell(float coordinate) {
        constexpr float shift = 1 << 16;
        return static_cast<int>(Mathf::Clamp(coordinate + shift, 0, 2 * shift));
    }

    template <class Visit>
    static void ForEachCell(Vector3 min, Vector3 max, Visit&& visit) {
        constexpr int last = cellsAcross - 1;
        const int firstX = ToCell(min.x), lastX = std::min(ToCell(max.x), firstX + last);
        const int firstZ = ToCell(min.z), lastZ = std::min(ToCell(max.z), firstZ + last);
        for (int z = firstZ; z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) visit((z & last) * cellsAcross + (x & last));
        }
    }

    std::vector<int> firstLinks = std::vector<int>(cellsAcross * cellsAcross, none);
    std::vector<Link> links;
    std::vector<Box> boxes;
    int queryCount = 0;
};
