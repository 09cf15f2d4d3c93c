#include "platform/desktop/window_events.h"

#include <csignal>

#include <SDL.h>

#include "platform/desktop/window.h"
#include "platform/input/input_feed.h"
#include "platform/scene/engine.h"

namespace {

volatile std::sig_atomic_t quitSignal = 0;

void NoteQuitSignal(int number) { quitSignal = number; }

KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_AC_BACK: return KeyCode::Escape;
        default: return key <= SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::None;
    }
}

}  // namespace

WindowEvents::WindowEvents(Window& window) : window(window), windowPosition(window.GetPosition()) {}

void WindowEvents::CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    // A signal often comes twice, as from `timeout` to its child and to its group: each asks the same.
    sigemptyset(&action.sa_mask);
    // A terminal that is closed hangs up on the game that it started.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

bool WindowEvents::IsQuitSignalled() { return quitSignal != 0; }

void WindowEvents::Pump(double waitSeconds) {
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitSeconds * 1000)));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (IsQuitSignalled()) Engine::RequestQuit();
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return InputFeed::TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
    }
    // The pointer also crosses a window in the background, where no frames run to use up its moves.
    if (event.type == SDL_MOUSEMOTION) pointer = Vector2(event.motion.x, event.motion.y);
    if (Engine::IsPaused()) return;
    if (event.type == SDL_MOUSEMOTION) InputFeed::MoveMouse(window.ToScreenPoint(*pointer));
    if (event.type == SDL_MOUSEWHEEL) InputFeed::TurnWheel(event.wheel.preciseY);
}

void WindowEvents::HandleWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.FitToWindow();
            RefitPointer();
            break;
        case SDL_WINDOWEVENT_MOVED: RefitPointer(); break;
        case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: isMinimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus = true;
            isMinimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus = false;
            InputFeed::CancelAll();
            break;
    }
}

void WindowEvents::HandleKey(const SDL_Event& event) {
    if (event.key.repeat) return;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_F11 && isDown) window.ToggleFullScreen();
    if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) InputFeed::SetKey(key, isDown);
}

void WindowEvents::HandleMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& click = event.button;
    if (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT) return;
    pointer = Vector2(click.x, click.y);
    InputFeed::MoveMouse(window.ToScreenPoint(*pointer));
    InputFeed::SetMouseButton(click.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                              event.type == SDL_MOUSEBUTTONDOWN);
}

void WindowEvents::RefitPointer() {
    // The pointer stays where it is on the desktop, so a window that went full screen has it elsewhere. The desktop
    // tells of no move that the game itself made.
    const Vector2 position = window.GetPosition();
    if (pointer) *pointer -= position - windowPosition;
    windowPosition = position;
    // Until it moves again, a pointer held still would steer from where it lay on the old picture.
    if (pointer && !Engine::IsPaused()) InputFeed::MoveMouse(window.ToScreenPoint(*pointer));
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad reports fingers too, but they already move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vector2 position = window.FractionToScreenPoint({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) return InputFeed::PressFinger(touch.fingerId, position);
    InputFeed::MoveFinger(touch.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::ReleaseFinger(touch.fingerId);
}
