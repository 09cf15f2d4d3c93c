#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/math/vector.h"

struct SDL_Window;
class Texture2D;

/// There is no display or no OpenGL ES 3. The message is meant for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pixels of a window, from its bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    enum class Kind {
        /// Resizable, and as large as suits the desktop.
        Visible,
        /// Needs no display, and has exactly the size asked for.
        Offscreen,
    };

    /// The shapes that the game is laid out for, width over height: a window of another shape gets bars.
    static constexpr float tallestShape = 9.0f / 16;
    static constexpr float widestShape = 3.0f / 4;

    /// The picture has the shape of this size until AllowShapes. Throws WindowError.
    explicit Window(Kind kind, int width = 600, int height = 800);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The largest rectangle in the middle of a surface whose shape, width over height, is the surface's own as far as
    /// it lies between the narrowest and the widest; bars fill the rest.
    static PixelRect FitPicture(int surfaceWidth, int surfaceHeight, float narrowest, float widest);
    /// What Screen reports for a picture of this height. The game scales its steering by inches, so every window counts
    /// as the same tablet.
    static float GetDpi(int pictureHeight) { return static_cast<float>(pictureHeight) / 8; }
    /// Tells the player something in a box of the desktop, and on standard error; only there once a signal asked to
    /// quit, since nobody may be left to answer the box.
    static void ShowMessage(const std::string& text);

    /// Of the window's top left, in the desktop's coordinates.
    Vector2 GetPosition() const;
    /// The whole default framebuffer.
    PixelRect GetSurface() const;
    /// Where the game is drawn, inside the bars.
    PixelRect GetPicture() const;
    /// A point in the desktop's window coordinates as scripts see it.
    Vector2 ToScreenPoint(Vector2 windowPoint) const;
    /// A point in fractions of the window, from its top left, as scripts see it.
    Vector2 FractionToScreenPoint(Vector2 fraction) const;

    /// What the desktop shows for the window, in its title bar and task list. False when it cannot take the picture.
    bool SetIcon(const Texture2D& picture);
    /// Lets the picture take the window's shape within these, from now on.
    void AllowShapes(float narrowest, float widest);
    /// Gives the picture the window's shape, as far as it is allowed, and tells Screen its size. Hosts call this
    /// whenever the window has changed and as a new scene replaces the open one; the game lays itself out again when
    /// Screen's size changes.
    void FitToWindow();
    /// Tells Screen the size of the picture.
    void UpdateScreen() const;
    /// As a player who drags the window's edge does. An offscreen window keeps the pixels it was made with, so what it
    /// draws is cut to them.
    void SetSize(int width, int height);
    /// Covers the display, or goes back to the window as it was.
    void ToggleFullScreen();
    /// Shows what was drawn.
    void Present();

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();
    /// For a desktop where nobody makes a window full screen: the window covers the display itself, without borders.
    void CoverDisplay();

    /// Where the window was, in the desktop's coordinates, while it covers the display by itself.
    std::optional<PixelRect> uncoveredBounds;
    Kind kind;
    /// Of the picture, width over height.
    float aspect;
    float narrowestAspect;
    float widestAspect;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
