/*
 * Answers from the stored reduction if there is one, and otherwise straight from the display.
 */
#include "foundation/display/screen_resolution.h"

#include "platform/graphics/screen.h"

int ScreenResolution::GetWidth() { return reduction ? reduction->width : Screen::GetWidth(); }
int ScreenResolution::GetHeight() { return reduction ? reduction->height : Screen::GetHeight(); }
int ScreenResolution::GetNativeWidth() { return reduction ? reduction->nativeWidth : Screen::GetWidth(); }
int ScreenResolution::GetNativeHeight() { return reduction ? reduction->nativeHeight : Screen::GetHeight(); }
float ScreenResolution::GetNativeDpi() { return reduction ? reduction->nativeDpi : Screen::GetDpi(); }

float ScreenResolution::GetAspect() {
    return static_cast<float>(GetNativeWidth()) / static_cast<float>(GetNativeHeight());
}

// Halving a width of 2048 at 264 dpi gives a ratio of 0.5 and 66 dpi.
float ScreenResolution::GetDpi() {
    const float ratio = static_cast<float>(GetWidth()) / static_cast<float>(GetNativeWidth());
    return GetNativeDpi() * ratio * ratio;
}

void ScreenResolution::SetSize(int width, int height) {
    // The native values are read through any earlier reduction, so reducing twice still keeps the
    // display's original size.
    reduction = Reduction{width, height, GetNativeWidth(), GetNativeHeight(), GetNativeDpi()};
}
