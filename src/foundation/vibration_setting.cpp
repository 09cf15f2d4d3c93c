/*
 * Keeps one cached flag in front of the stored preference, so that after the first use no read
 * goes to the store and both vibration calls obey the same value.
 */
#include "foundation/vibration_setting.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/core/debug.h"
#include "platform/services/device_plugin.h"

namespace {

/// Read on first use, and then kept.
bool& Setting() {
    static bool enabled = PrefsStore::GetInt(PrefKeys::vibration, 1) != 0;
    return enabled;
}

}  // namespace

bool VibrationSetting::IsEnabled() { return Setting(); }

void VibrationSetting::SetEnabled(bool enabled) {
    // The cached flag changes first, and the store is written only on a difference: setting true
    // over true writes nothing.
    if (std::exchange(Setting(), enabled) != enabled) PrefsStore::SetInt(PrefKeys::vibration, enabled);
}

void VibrationSetting::Vibrate() {
    if (IsEnabled()) DevicePlugin::Get().Vibrate();
}

void VibrationSetting::VibratePattern(const List<int>& milliseconds) {
    if (!milliseconds.empty()) return Vibrate();
    if (IsEnabled()) Debug::LogWarning("The vibration pattern is empty");
}
