#pragma once

#include "platform/scripting.h"

/// Any other value holds the current value still.
enum class SmoothingMode { Lerp, Slerp };

/// Glides, in scaled time, from wherever it is to the target that was last set.
template <class T>
class Smoothed {
public:
    Smoothed(T value = {}) : current(value), target(value), start(value) {}

    T GetCurrent() {
        const float progress = duration > 0 ? static_cast<float>(Time::GetPreciseTime() - startTime) / duration : 1;
        if (mode == SmoothingMode::Lerp) current = T::Lerp(start, target, progress);
        if (mode == SmoothingMode::Slerp) current = T::Slerp(start, target, progress);
        return current;
    }
    void SetTarget(T value) {
        start = GetCurrent();
        startTime = Time::GetPreciseTime();
        target = value;
    }

    // As of the last GetCurrent.
    float GetX() const { return current.x; }
    float GetY() const { return current.y; }
    float GetZ() const { return current.z; }
    float GetW() const { return current.w; }
    // Each changes one component of the target.
    void SetX(float value) { Retarget(&T::x, value); }
    void SetY(float value) { Retarget(&T::y, value); }
    void SetZ(float value) { Retarget(&T::z, value); }
    void SetW(float value) { Retarget(&T::w, value); }

    SmoothingMode mode = SmoothingMode::Lerp;
    float duration = 0.2f;

private:
    void Retarget(float T::*component, float value) {
        T changed = target;
        changed.*component = value;
        SetTarget(changed);
    }

    T current;
    T target;
    T start;
    double startTime = Time::GetPreciseTime();
};

using SmoothedVector3 = Smoothed<Vector3>;
using SmoothedQuaternion = Smoothed<Quaternion>;
