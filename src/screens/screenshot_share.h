#pragma once

#include "platform/scripting.h"

/// Takes a picture of the screen with `overlay` showing, and offers it with `text` in the device's share sheet, or
/// shows one alert when no picture comes. Touches are off meanwhile. The overlay may be unset.
Routine ShareScreenshot(std::string text, Ref<GameObject> overlay);
