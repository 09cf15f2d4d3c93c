#pragma once

/// Draws a menu that the player has left alone at half the rate, while the game still steps sixty times a second:
/// once no input has come for a few seconds and nothing that the player watches has changed for a moment, only every
/// second frame is drawn, or every fourth while a scene's picture is kept as it was. Scenery that moves by itself, such
/// as a pulse or a drifting camera, is not watched. Only a host that turns it on has pictures left out; any other can
/// still ask whether they would be.
namespace PictureRate {

/// Frames, at sixty a second.
inline constexpr int quietFramesAfterInput = 3 * 60;
inline constexpr int quietFramesAfterChange = 30;
/// While thinned, one frame in this many is drawn.
inline constexpr int thinnedInterval = 2;
/// And this many while the last picture drawn also kept a scene's picture from before, as a paused flight's: all
/// that it showed then stood still.
inline constexpr int stillInterval = 4;

void SetEnabled(bool enabled);
/// Something that the player watches changes in this frame: a text, a tween, a screen that comes or goes, a flight.
void NoteChange();
/// Whether the pictures are thinned as of the frame that runs.
bool IsThinned();
/// Whether they are, and the last picture drawn kept a scene's picture too, as of the frame that runs.
bool IsStill();

/// For the engine, once the frame's input is in: leaves this frame's picture out when it may.
void BeginFrame();
/// For the graphics, when a frame's picture is drawn.
void NoteDrawn();
/// For the graphics, when a camera gives its picture from before in place of its scene.
void NoteKeptPicture();

}  // namespace PictureRate
