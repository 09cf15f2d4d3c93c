#include "platform/desktop/window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include <SDL.h>

#include "platform/core/text_wrap.h"
#include "platform/desktop/full_screen_check.h"
#include "platform/desktop/window_events.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"

namespace {

constexpr const char* title = "Veltrane";
/// Characters of a message box's line, which keep it within a screen of 600 pixels.
constexpr int messageColumns = 56;
constexpr float shareOfDesktopHeight = 0.9f;
constexpr int minimumHeight = 320;

bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Where the window shows the game's picture pixel for pixel and without anti-aliasing, the game draws straight
    // into it, and needs its depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Mesa's drivers can take the calls of a context on a thread of their own, which for a software renderer moves its
/// vertex work off the game's thread. Mesa reads this variable when a context is made; no other driver reads it.
constexpr const char* driverThreadVariable = "mesa_glthread";

/// Mesa tells standard error that the variable overrode its default, unless this one says "silent"; the player did
/// not ask for that line.
constexpr const char* driverMessagesVariable = "MESA_DEBUG";

/// True when it set the variable, which a player's own setting, either way, prevents.
bool AskForDriverThread() {
    if (std::getenv(driverThreadVariable)) return false;
    setenv(driverThreadVariable, "true", 0);
    return true;
}

/// True when it set the variable, which a player's own setting prevents.
bool SilenceDriver() {
    if (std::getenv(driverMessagesVariable)) return false;
    setenv(driverMessagesVariable, "silent", 0);
    return true;
}

/// Once the context is made the variables have done their work; leave the environment as the player had it, for
/// whatever the game starts.
void ForgetDriverThread(bool silenced) {
    unsetenv(driverThreadVariable);
    if (silenced) unsetenv(driverMessagesVariable);
}

int WidthFor(int height, float aspect) { return Mathf::RoundToInt(static_cast<float>(height) * aspect); }

float AspectOf(int width, int height) {
    return static_cast<float>(std::max(1, width)) / static_cast<float>(std::max(1, height));
}

}  // namespace

Window::Window(Kind kind, int width, int height)
    : kind(kind),
      aspect(static_cast<float>(width) / static_cast<float>(height)),
      narrowestAspect(aspect),
      widestAspect(aspect) {
    const bool isVisible = kind == Kind::Visible;
    if (!isVisible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL's handlers report a signal as a closed window; the game catches its signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Input has its own rules for what a finger does to the mouse and the mouse to the fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("No display was found: ") + SDL_GetError());
    // Without a display SDL falls back on drawing into memory, which nobody would see.
    if (isVisible && !HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("No display was found");
    }

    if (SDL_Rect desktop; isVisible && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        height = Mathf::RoundToInt(static_cast<float>(desktop.h) * shareOfDesktopHeight);
        width = std::min(desktop.w, WidthFor(height, aspect));
    }
    RequestGles3();
    // The driver reads its settings when the window loads it.
    const bool askedForDriverThread = AskForDriverThread();
    const bool silenced = askedForDriverThread && SilenceDriver();
    const Uint32 flags = isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    // A display that offers no depth with its pictures still shows the game, copied in from a picture of its own.
    if (!window) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags | SDL_WINDOW_OPENGL);
    }
    if (window) context = SDL_GL_CreateContext(window);
    if (askedForDriverThread) ForgetDriverThread(silenced);
    if (!context) Fail("The game needs a graphics driver with OpenGL ES 3, and none could be started");

    if (!isVisible) return;
    SDL_SetWindowMinimumSize(window, WidthFor(minimumHeight, aspect), minimumHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Fail(const std::string& problem) {
    const std::string message = problem + ": " + SDL_GetError();
    Close();
    throw WindowError(message);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Window::FitPicture(int surfaceWidth, int surfaceHeight, float narrowest, float widest) {
    const float aspect = Mathf::Clamp(AspectOf(surfaceWidth, surfaceHeight), narrowest, widest);
    const int width = std::max(1, std::min(surfaceWidth, WidthFor(surfaceHeight, aspect)));
    const int height = std::max(1, std::min(surfaceHeight, WidthFor(surfaceWidth, 1 / aspect)));
    return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

void Window::ShowMessage(const std::string& text) {
    std::cerr << text << '\n';
    if (WindowEvents::IsQuitSignalled()) return;
    // The box is as wide as its longest line, which a sentence of a notice makes wider than a small screen.
    const std::string lines = Text::WrapLines(text, messageColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, lines.c_str(), nullptr);
}

Vector2 Window::GetPosition() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

PixelRect Window::GetSurface() const {
    PixelRect surface;
    SDL_GL_GetDrawableSize(window, &surface.width, &surface.height);
    return surface;
}

PixelRect Window::GetPicture() const {
    const PixelRect surface = GetSurface();
    return FitPicture(surface.width, surface.height, aspect, aspect);
}

void Window::AllowShapes(float narrowest, float widest) {
    narrowestAspect = narrowest;
    widestAspect = widest;
    FitToWindow();
}

void Window::FitToWindow() {
    const PixelRect surface = GetSurface();
    aspect = Mathf::Clamp(AspectOf(surface.width, surface.height), narrowestAspect, widestAspect);
    UpdateScreen();
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(window, width, height); }

Vector2 Window::ToScreenPoint(Vector2 windowPoint) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return FractionToScreenPoint(
        {windowPoint.x / static_cast<float>(width), windowPoint.y / static_cast<float>(height)});
}

Vector2 Window::FractionToScreenPoint(Vector2 fraction) const {
    const PixelRect surface = GetSurface();
    const PixelRect picture = GetPicture();
    const Vector2 inPicture((fraction.x * surface.width - picture.x) / picture.width,
                            ((1 - fraction.y) * surface.height - picture.y) / picture.height);
    // Scripts expect fingers to stay on the screen, so the bars count as its edge.
    return Vector2::Scale({Mathf::Clamp01(inPicture.x), Mathf::Clamp01(inPicture.y)}, Screen::GetSize());
}

void Window::UpdateScreen() const {
    const PixelRect picture = GetPicture();
    Screen::SetDisplay(picture.width, picture.height, GetDpi(picture.height));
}

bool Window::SetIcon(const Texture2D& picture) {
    if (picture.GetFormat() != TextureFormat::RGBA32) return false;
    // The texture's rows run from the bottom, a surface's from the top.
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const std::span<const std::uint8_t> bytes = picture.GetBytes();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<std::uint8_t*>(icon->pixels) + static_cast<std::size_t>(row) * icon->pitch,
                    bytes.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes, rowBytes);
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

void Window::ToggleFullScreen() {
    if (uncoveredBounds || !IsFullScreenHonoured(window)) return CoverDisplay();
    const bool isFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::CoverDisplay() {
    if (const std::optional<PixelRect> bounds = std::exchange(uncoveredBounds, std::nullopt)) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, bounds->width, bounds->height);
        SDL_SetWindowPosition(window, bounds->x, bounds->y);
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return;
    PixelRect bounds;
    SDL_GetWindowPosition(window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(window, &bounds.width, &bounds.height);
    uncoveredBounds = bounds;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

void Window::Present() {
    if (kind == Kind::Visible) SDL_GL_SwapWindow(window);
}
