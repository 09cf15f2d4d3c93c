/*
 * Draws a button that asks the sequence player, when there is one, to reset its seen flags.
 */
#include "effects/debug/sequence_reset_button.h"

#include "levels/sequences/sequence_player.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(SequenceResetButton);

namespace {

constexpr Vector2 buttonSize{128, 64};

}  // namespace

void SequenceResetButton::OnGUI() {
    // Fills the column above the button so that it ends at the bottom edge: on a screen 1080 high,
    // 1080 - 64 = 1016 pixels.
    Gui::Space(static_cast<float>(Screen::GetHeight()) - buttonSize.y);
    if (Gui::Button("Reset cutscenes", buttonSize) && SequencePlayer::Instance)
        SequencePlayer::Instance->ResetSeenFlags();
}
