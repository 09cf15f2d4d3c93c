#pragma once

struct SDL_Window;

/// Whether something on the desktop takes a window's request to cover the display. On X11 that is the window manager,
/// and without one the window stays as it was while SDL takes it for the display's size.
bool IsFullScreenHonoured(SDL_Window* window);
