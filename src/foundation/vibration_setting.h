#pragma once

#include "platform/core/list.h"

/// Whether the game may vibrate the device. It is on until the player says otherwise.
namespace VibrationSetting {

bool IsEnabled();
void SetEnabled(bool enabled);
void Vibrate();
/// Devices know one kind of vibration, so any pattern that is not empty gives that.
void VibratePattern(const List<int>& milliseconds);

}  // namespace VibrationSetting
