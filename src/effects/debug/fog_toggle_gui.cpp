/*
 * Draws a labelled toggle flush with the screen's right and bottom edges and hands it the global
 * fog setting directly.
 */
#include "effects/debug/fog_toggle_gui.h"

#include "platform/graphics/gui.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(FogToggleGui);

void FogToggleGui::OnGUI() {
    constexpr float width = 128, height = 64;
    Gui::Toggle({Screen::GetWidth() - width, Screen::GetHeight() - height, width, height}, "Fog", RenderSettings::fog);
}
