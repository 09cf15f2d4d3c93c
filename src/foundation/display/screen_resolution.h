#pragma once

#include <optional>

/// The screen as layout code sees it, in pixels. The working size is the native one unless a weak device has been
/// switched to a reduced resolution.
class ScreenResolution {
public:
    static int GetWidth();
    static int GetHeight();
    static int GetLeftEdge() { return 0; }
    static float GetAspect();
    /// Falls with the square of a reduction.
    static float GetDpi();

    static int GetNativeWidth();
    static int GetNativeHeight();
    static float GetNativeDpi();

    /// The share of the native size that this device can afford to draw.
    static float GetRenderScale() { return renderScale; }
    static void SetRenderScale(float value) { renderScale = value; }
    /// The scale last asked for, applied or not.
    static float GetScale() { return scale; }

private:
    friend class ScreenResolutionManager;

    struct Reduction {
        int width;
        int height;
        int nativeWidth;
        int nativeHeight;
        float nativeDpi;
    };

    static void SetSize(int width, int height);
    static bool IsReducedTo(int width, int height) {
        return reduction && reduction->width == width && reduction->height == height;
    }
    /// A new size of the display undoes a reduction, and the sizes follow the display again.
    static void ForgetReduction() { reduction.reset(); }

    /// Until there is one, the sizes are those of the display, and follow a window that is resized.
    static inline std::optional<Reduction> reduction;
    static inline float renderScale = 1;
    static inline float scale = 1;
};
