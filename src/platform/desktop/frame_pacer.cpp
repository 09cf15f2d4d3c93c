#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"

int FramePacer::TakeDueSteps(double now) {
    if (now < nextStep) return 0;
    // Catching up only from one and a half steps behind keeps the jitter of a 60 Hz display from doubling steps.
    const double due = std::max(1.0, std::round((now - nextStep) / Engine::frameSeconds));
    nextStep += due * Engine::frameSeconds;
    return static_cast<int>(std::min<double>(due, maxStepsAtOnce));
}
