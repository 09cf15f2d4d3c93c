#pragma once

#include "foundation/singleton_behaviour.h"

class Camera;

/// Switches weak devices to a reduced resolution, behind a cover.
class ScreenResolutionManager : public SingletonBehaviour<ScreenResolutionManager> {
public:
    static constexpr int executionOrder = -180;

    /// The working width and height, once the cover has gone, and whenever the picture has changed its size, as a
    /// resized window does. Layouts that are made once fit themselves again on it.
    static inline Event<int, int> OnResolutionChanged;

    /// Whether the resolution is reduced before a level loads.
    static bool ReturnsOne() { return true; }
    /// On, it changes to the device's render scale. Off, it only records that scale.
    static void SetReduced(bool on);
    /// Records a scale of 1 and leaves the resolution alone.
    static void Restore();
    static void ApplyScale(bool apply, float scale);
    /// A side of 128 or less asks for the native size.
    static void ChangeResolution(int width, int height, bool apply);

protected:
    void Awake() override;
    /// After every Update, so that the menu camera has followed the picture before the layouts do.
    void LateUpdate() override;

private:
    Routine SetResolutionRoutine(int width, int height);

    /// On the same object. Without one the working size changes and the screen does not.
    Ref<Camera> cover;
    /// The picture's size in pixels as it was last announced.
    Vector2 announcedSize;
};
