/*
 * Draws a label with the target's two active states and a button that flips the target's own one.
 */
#include "effects/debug/active_state_debug_toggle.h"

#include "platform/graphics/gui.h"

VELTRANE_COMPONENT(ActiveStateDebugToggle);

void ActiveStateDebugToggle::Describe(Schema& schema) { schema.Field("target", target).Required(); }

void ActiveStateDebugToggle::OnGUI() {
    const auto word = [](bool isActive) { return isActive ? "on" : "off"; };
    const bool isActive = target->IsActiveSelf();
    Gui::Label({0, 0, 400, 50},
               Text::Format("Itself: {}, in the hierarchy: {}", word(isActive), word(target->IsActiveInHierarchy())));
    // Only the target's own flag changes, so under an inactive parent it can read on while the
    // hierarchy state stays off.
    if (Gui::Button({0, 60, 100, 50}, Text::Format("Active: {}", word(isActive)))) target->SetActive(!isActive);
}
