#pragma once

#include <string>

#include "platform/scene/event.h"

/// Tells the player, in the game's own alert, that a scene, a sprite sheet or a picture of the game's content is
/// damaged, and names the file. A scene that cannot be built, or holds nothing, is left for one that works: the map,
/// else the title, else the first scene. When none works the game quits, and its caller shows why.
namespace ContentDamage {

/// Raised as a damaged scene is left for a way back, before that loads.
inline Event<> OnSceneLeft;

/// Before the first scene, whose own damage is left to the caller. Forgets what an earlier install was told.
void Install();
/// Why the game quit for want of a scene that works; empty while one does.
const std::string& GetStrandedMessage();

/// Logs and tells of a file that code needs and cannot find or read, which begins the error. Returns false, for callers
/// that go on without it.
bool TellMissing(const std::string& error);
/// As TellMissing, for a file without which the open scene cannot be played: the scene is left as one that cannot be
/// built.
void LeaveOpenScene(const std::string& error);

}  // namespace ContentDamage
