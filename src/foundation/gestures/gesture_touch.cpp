/*
 * Copies the platform's touch into a lasting record and formats it as text.
 */
#include "foundation/gestures/gesture_touch.h"

#include "platform/core/enum_names.h"
#include "platform/core/text.h"

GestureTouch& GestureTouch::UpdateFrom(const Touch& touch) {
    position = touch.position;
    deltaPosition = touch.deltaPosition;
    deltaTime = touch.deltaTime;
    tapCount = touch.tapCount;
    // Folds cancelled into Ended, so recognizers need to test just one phase to see that a finger
    // is gone.
    phase = touch.HasEnded() ? TouchPhase::Ended : touch.phase;
    return *this;
}

std::string GestureTouch::ToString() const {
    return Text::Format("finger {}: {} at ({}, {})", fingerId, EnumNames<TouchPhase>::all[static_cast<int>(phase)],
                        position.x, position.y);
}
