/*
 * Finds the earliest batch that a new drawing may join, from a coarse grid of batch numbers:
 * SpanOf turns an area into cells, GetFirstAllowed reads them and Mark records the batch chosen.
 */
#include "platform/desktop/gl/overlap_grid.h"

#include <algorithm>

OverlapGrid::Span OverlapGrid::SpanOf(const Rect& area) {
    // Written so that NaN lands in the first cell.
    const auto cell = [](float at) { return at > 0 ? static_cast<int>(std::min(at * side, side - 1.0f)) : 0; };
    return {cell(area.x), cell(area.y), cell(area.x + area.width), cell(area.y + area.height)};
}

void OverlapGrid::Clear() {
    lastOfAny.fill(0);
    lastCovering.fill(0);
}

int OverlapGrid::GetFirstAllowed(Span span, bool isAdditive) const {
    const Cells& cells = isAdditive ? lastCovering : lastOfAny;
    int first = 0;
    for (int y = span.bottom; y <= span.top; ++y) {
        for (int x = span.left; x <= span.right; ++x) first = std::max(first, cells[y * side + x]);
    }
    return first;
}

void OverlapGrid::Mark(Span span, bool isAdditive, int batch) {
    for (int y = span.bottom; y <= span.top; ++y) {
        for (int at = y * side + span.left; at <= y * side + span.right; ++at) {
            lastOfAny[at] = std::max(lastOfAny[at], batch);
            // This cannot lower the value while batch is at least what GetFirstAllowed gave;
            // additive things may join earlier batches, hence the maximum above.
            if (!isAdditive) lastCovering[at] = batch;
        }
    }
}
