#pragma once

#include <optional>

#include "platform/math/vector.h"

class Window;
union SDL_Event;

/// Passes what happens to a window on to input and the engine. Closing it, SIGINT, SIGTERM and SIGHUP ask the engine to
/// quit.
class WindowEvents {
public:
    explicit WindowEvents(Window& window);

    /// Handles everything that has happened, after waiting at most this long for something to happen.
    void Pump(double waitSeconds = 0);
    /// False while the window is minimised or has lost the focus.
    bool IsInForeground() const { return hasFocus && !isMinimised; }

    /// From now on SIGINT, SIGTERM and SIGHUP ask the engine to quit at the next Pump.
    static void CatchQuitSignals();
    /// True once a signal asked to quit: a session that ends or a shutdown waits for nobody.
    static bool IsQuitSignalled();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// Tells input where the pointer lies on a picture that has moved or changed its size under it.
    void RefitPointer();

    Window& window;
    /// Where the desktop put the window, and where the pointer was last seen in the window's coordinates.
    Vector2 windowPosition;
    std::optional<Vector2> pointer;
    bool hasFocus = true;
    bool isMinimised = false;
};
