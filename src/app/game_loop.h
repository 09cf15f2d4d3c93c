#pragma once

class Window;

/// Steps the game 60 times a second, and pauses it in the background, until it is asked to quit.
void RunGameLoop(Window& window);
