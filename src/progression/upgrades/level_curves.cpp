/*
 * Reads whole-number values off a curve of evenly spaced anchors, blending linearly between
 * neighbours.
 */
#include "progression/upgrades/level_curves.h"

#include "foundation/game_config.h"

VELTRANE_ASSET(LevelCurveAsset);
VELTRANE_ASSET(DurationCurveAsset);
VELTRANE_ASSET(IntListAsset);
VELTRANE_COMPONENT(LevelCurveComponent);

void LevelCurve::Describe(Schema& schema) {
    schema.Field("baseValue", baseValue);
    schema.Field("anchors", anchors).Required();
}

int LevelCurve::Interpolate(int level) const { return InterpolateAnchors(anchors, level + 1); }

int InterpolateAnchors(const List<int>& anchors, int position) {
    const int step = GameConfig::GetInstance().levelsPerStep;
    const int last = anchors.Count() - 1;
    position = std::max(0, std::min(position, step * last));
    const int index = position / step;
    const float along = static_cast<float>(position % step) / step;
    // With a step of 10 and anchors 100, 200 and 400, position 15 gives 300. At the last anchor
    // the index is capped, so it blends with itself.
    return Mathf::RoundToInt(Mathf::Lerp(anchors[index], anchors[std::min(index + 1, last)], along));
}
