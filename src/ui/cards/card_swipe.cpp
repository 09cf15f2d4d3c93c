/*
 * Records where and when a finger went down, and on its release measures the sideways travel and
 * the time taken.
 */
#include "ui/cards/card_swipe.h"

#include <cmath>

#include "foundation/input_layer.h"

void CardSwipe::Begin(int touchedPointer, Vector3 position) {
    pointer = touchedPointer;
    start = position;
    startTime = Time::GetPreciseTime();
}

std::optional<std::optional<float>> CardSwipe::End(int liftedPointer, float minDistance, float maxSeconds) {
    if (liftedPointer != pointer) return std::nullopt;
    pointer = noPointer;
    // On a screen 1000 wide, going from 700 to 550 gives -0.15.
    const float travel = (InputLayer::GetPointerPosition(liftedPointer).x - start.x) / Screen::GetSize().x;
    const bool isSwipe = std::abs(travel) >= minDistance && Time::GetPreciseTime() - startTime < maxSeconds;
    // Here nullopt becomes the empty inner optional, so a tap still returns a filled outer one.
    return isSwipe ? std::optional(travel) : std::nullopt;
}
