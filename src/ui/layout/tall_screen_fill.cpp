/*
 * Records the original sizes once in Awake and rebuilds from them plus the current growth in Fit,
 * so repeated fits do not add up. Awake therefore has to run before the first Fit.
 */
#include "ui/layout/tall_screen_fill.h"

#include "platform/graphics/sprite.h"
#include "platform/physics/collider.h"
#include "ui/lists/scroll_list.h"

VELTRANE_COMPONENT(TallScreenFill);

void TallScreenFill::Describe(Schema& schema) {
    TallScreenLayout::Describe(schema);
    schema.Field("list", list);
    schema.Field("hitArea", hitArea);
    schema.Field("indicator", indicator);
    schema.Field("frames", frames);
}

void TallScreenFill::Awake() {
    if (!list) list = GetComponent<ScrollList>();
    if (!hitArea) hitArea = GetComponent<BoxCollider>();
    if (list) {
        viewLength = list->GetViewLength();
        visibleCount = list->GetVisibleCount();
        travel = list->indicator.GetTravel();
    }
    if (hitArea) hitHeight = hitArea->size.y;
    if (indicator) indicatorPlace = indicator->GetLocalPosition();
    // Fit pairs these heights with the frames by index, so both lists must keep the same order.
    for (const Ref<SpriteRenderer>& frame : frames) frameHeights.push_back(frame->GetSize().y);
}

void TallScreenFill::Fit() {
    const float growth = GetGrowth();
    if (list) {
        // Only whole rows count: a growth of 2.5 at a spacing of 1 adds two rows, while the view
        // takes the full 2.5.
        const int addedRows = Mathf::FloorToInt(growth / list->GetSpacing());
        list->SetViewLength(viewLength + growth, visibleCount + addedRows);
        list->indicator.SetTravel(travel + growth);
    }
    if (hitArea) hitArea->size.y = hitHeight + growth;
    // The list grows equally both ways from its middle, so its top edge rises by half.
    if (indicator) indicator->SetLocalPosition(indicatorPlace + Vector3::up * (growth / 2));
    for (int i = 0; i < frames.Count(); ++i) {
        if (!frames[i]) continue;
        Vector2 size = frames[i]->GetSize();
        size.y = frameHeights[i] + growth;
        frames[i]->SetSize(size);
    }
}
