#pragma once

#include "platform/scripting.h"

/// What the opening and the closing scene of a level both do.
namespace Cinematic {

/// Covers the screen and fades the music out, at normal speed, and keeps the display awake.
void FadeOut(float seconds);
/// Switches the level's camera, the ship and what is drawn over the menus.
void SetLevelShown(bool shown);
void SetAwardIconShown(bool shown);
/// Fades out the scene's SoundStopGroup, if it has one.
void StopSounds(Ref<GameObject> scene, float seconds);

}  // namespace Cinematic
