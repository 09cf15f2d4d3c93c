#pragma once

#include <array>

#include "platform/math/geometry.h"

/// Remembers for each patch of the picture which batch last drew there, so that a blended thing can join an earlier
/// batch whenever nobody could tell. Additive things may overlap one another in any order.
class OverlapGrid {
public:
    /// Cells, with both corners included.
    struct Span {
        int left, bottom, right, top;
    };

    /// From viewport coordinates.
    static Span SpanOf(const Rect& area);

    void Clear();
    /// The earliest batch in which something can be drawn over everything that it must cover.
    int GetFirstAllowed(Span span, bool isAdditive) const;
    void Mark(Span span, bool isAdditive, int batch);

private:
    static constexpr int side = 64;
    using Cells = std::array<int, side * side>;

    Cells lastOfAny{};
    Cells lastCovering{};
};
