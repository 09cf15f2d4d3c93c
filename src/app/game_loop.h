#pragma once

class Window;

/// Steps the game 60 times a second, draws a menu left alone at half that, and pauses the game in the background, until
/// it is asked to quit.
void RunGameLoop(Window& window);
