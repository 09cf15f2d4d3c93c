#pragma once

/// Has the platform's own dialogs, which stand in for a phone's, drawn with the game's panels, fonts and buttons, and
/// tells them what the game's achievements and leaderboards are called, in the player's language.
namespace ServiceViews {

void Install();

}  // namespace ServiceViews
