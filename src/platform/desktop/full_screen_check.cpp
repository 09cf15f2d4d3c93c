#include "platform/desktop/full_screen_check.h"

#include <SDL.h>
#include <SDL_syswm.h>
// Kept apart from the game's own headers: X11 names a type Window and defines None, True and False.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool IsFullScreenHonoured(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Elsewhere, as on Wayland, the compositor itself takes the request.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop's conventions names a window of its own on the root.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &value);
    if (value) XFree(value);
    return status == Success && type == XA_WINDOW && count == 1;
}
