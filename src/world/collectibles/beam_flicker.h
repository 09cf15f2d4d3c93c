#pragma once

#include "platform/scripting.h"

/// How a beam sputters out after the ship has left its range.
namespace BeamFlicker {

inline constexpr float seconds = 0.5f;

inline bool IsLit(float secondsLeft) { return std::sin(Mathf::Lerp(50, 30, secondsLeft) * secondsLeft) >= 0; }

}  // namespace BeamFlicker
