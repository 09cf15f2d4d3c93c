#pragma once

#include "platform/math/vector.h"

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class SleepTimeout { SystemSetting = -2, NeverSleep = -1 };

/// The picture as scripts see it: pixels from the bottom left. The host scales it to the window.
namespace Screen {

int GetWidth();
int GetHeight();
Vector2 GetSize();
/// Of the picture, so it falls with the resolution.
float GetDpi();
ScreenOrientation GetOrientation();
/// Draws at this size from now on, whatever the display's.
void SetResolution(int width, int height);
SleepTimeout GetSleepTimeout();
void SetSleepTimeout(SleepTimeout timeout);

/// For hosts: the pixels that the picture is shown on, 600 x 800 at first. A new size undoes SetResolution.
void SetDisplay(int width, int height, float dpi);

}  // namespace Screen
