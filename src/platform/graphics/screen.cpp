/*
 * Keeps the display's size and the picture's apart, and answers size, density and orientation from
 * the picture. SetResolution changes the picture alone, while SetDisplay can replace both.
 */
#include "platform/graphics/screen.h"

namespace {

struct Size {
    int width = 600;
    int height = 800;

    static Size AtLeastOnePixel(int width, int height) { return {std::max(width, 1), std::max(height, 1)}; }
    bool operator==(const Size&) const = default;
};

Size display;
Size picture;
float displayDpi = 96;
SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

}  // namespace

namespace Screen {

int GetWidth() { return picture.width; }
int GetHeight() { return picture.height; }
Vector2 GetSize() { return Vector2(picture.width, picture.height); }
// On a display 800 high at 96 dpi, a picture 400 high gives 48. Heights are at least 1, so the
// division is defined.
float GetDpi() { return displayDpi * picture.height / display.height; }

ScreenOrientation GetOrientation() {
    return picture.width > picture.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void SetResolution(int width, int height) { picture = Size::AtLeastOnePixel(width, height); }
SleepTimeout GetSleepTimeout() { return sleepTimeout; }
void SetSleepTimeout(SleepTimeout timeout) { sleepTimeout = timeout; }

void SetDisplay(int width, int height, float dpi) {
    const Size size = Size::AtLeastOnePixel(width, height);
    // Repeating the current size leaves SetResolution's choice in force.
    if (size != display) picture = display = size;
    displayDpi = dpi;
}

}  // namespace Screen
