#include "platform/graphics/picture_rate.h"

#include "platform/core/time.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"

namespace PictureRate {

namespace {

bool isEnabled = false;
int lastInput = 0;
int lastChange = 0;
int lastDrawn = 0;
int lastKept = -1;
bool isThinned = false;

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }

void NoteChange() { lastChange = Time::GetFrameCount(); }

bool IsThinned() { return isThinned; }

bool IsStill() { return isThinned && lastKept == lastDrawn; }

void BeginFrame() {
    const int frame = Time::GetFrameCount();
    if (Input::IsPlayerActive()) lastInput = frame;
    isThinned = frame - lastInput >= quietFramesAfterInput && frame - lastChange >= quietFramesAfterChange;
    const int interval = lastKept == lastDrawn ? stillInterval : thinnedInterval;
    if (isEnabled && isThinned && frame - lastDrawn < interval) Graphics::SkipNextPicture();
}

void NoteDrawn() { lastDrawn = Time::GetFrameCount(); }

void NoteKeptPicture() { lastKept = Time::GetFrameCount(); }

}  // namespace PictureRate
