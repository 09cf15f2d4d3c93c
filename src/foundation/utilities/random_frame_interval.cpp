#include "foundation/utilities/random_frame_interval.h"

#include "effects/animation/sprite_sheet_animation.h"

VELTRANE_COMPONENT(RandomFrameInterval);

void RandomFrameInterval::Describe(Schema& schema) {
    schema.Field("minimum", minimum);
    schema.Field("maximum", maximum);
}

void RandomFrameInterval::Awake() {
    const Ref<SpriteSheetAnimation> animation = GetComponent<SpriteSheetAnimation>();
    // An animation without clips is a fault of the content, and throws.
    if (animation) animation->GetClips()[0].frameTime = Random::Range(minimum, maximum);
}
