#pragma once

#include "foundation/singleton_behaviour.h"

class Camera;

/// Switches weak devices to a reduced resolution, behind a cover.
class ScreenResolutionManager : public SingletonBehaviour<ScreenResolutionManager> {
public:
    static constexpr int executionOrder = -180;

    /// Width and height, once the cover has gone.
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

private:
    Routine SetResolutionRoutine(int width, int height);

    /// On the same object. Without one the working size changes and the screen does not.
    Ref<Camera> cover;
};
