/*
 * Checks an offscreen window, the pacer of the game's steps and the pump of desktop events. The
 * event tests push events onto SDL's own queue; the pump takes them from there, and a frame of the
 * game then lets the input and the screen show what came of them. Order matters: a window is
 * resized before its size event is pushed, and nothing is checked until the queue has been pumped.
 */
#include "platform/desktop/window.h"

#include <filesystem>
#include <fstream>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "platform/assets/resources.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window_events.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "support/game_test.h"

TEST(WindowTest, ThePictureTakesTheWindowsShapeWithinItsRangeAndBarsFillTheRest) {
    constexpr float tall = 9.0f / 16, tablet = 0.75f;
    const struct {
        int width, height;
        PixelRect picture;
    } cases[] = {
        {600, 800, {0, 0, 600, 800}},        // a tablet
        {450, 800, {0, 0, 450, 800}},        // a tall phone
        {540, 864, {0, 0, 540, 864}},        // between the two
        {1920, 1080, {555, 0, 810, 1080}},   // wide: bars at the sides
        {1080, 2400, {0, 240, 1080, 1920}},  // taller than any phone: bars above and below
    };
    // 1920 by 1080 is wider than 3:4, so the height stays and the width is 1080 * 0.75 = 810,
    // leaving (1920 - 810) / 2 = 555 at each side. 1080 by 2400 is taller than 9:16, so the width
    // stays and the height is 1080 * 16 / 9 = 1920, leaving 240 above and below.
    for (const auto& [width, height, picture] : cases) {
        EXPECT_EQ(Window::FitPicture(width, height, tall, tablet), picture) << width << "x" << height;
    }
    EXPECT_EQ(Window::FitPicture(1080, 1920, tablet, tablet), (PixelRect{0, 240, 1080, 1440})) << "one shape only";
}

TEST(WindowTest, TakesTheGamesIconAndRefusesAPictureOfOneChannel) {
    Window window(Window::Kind::Offscreen, 30, 40);
    const std::optional<std::filesystem::path> icon = Resources::FindFile("textures/app/icon.png");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(window.SetIcon(*Texture2D::LoadFile(*icon)));
    EXPECT_FALSE(window.SetIcon(Texture2D(4, 4, TextureFormat::Alpha8)));
}

TEST(WindowTest, PointsArriveFromTheBottomLeftInTheResolutionThatScriptsChose) {
    const Window window(Window::Kind::Offscreen, 300, 400);
    window.UpdateScreen();
    // The window counts y from the top and the screen from the bottom: 400 - 100 = 300. Half the
    // resolution halves both numbers, and a point outside the window is held to the picture's
    // edge.
    EXPECT_THAT(window.ToScreenPoint({30, 100}), IsNear(Vector2(30, 300)));
    Screen::SetResolution(150, 200);
    EXPECT_THAT(window.ToScreenPoint({30, 100}), IsNear(Vector2(15, 150)));
    EXPECT_THAT(window.ToScreenPoint({-50, 900}), IsNear(Vector2::zero));
}

namespace {

/// Mesa names the thread on which it takes a context's calls after the program, ending in ":gl" and a number.
int CountDriverThreads() {
    int count = 0;
    // Linux lists each thread of the process as a directory here, with the thread's name in its
    // "comm" file.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += Text::Contains(name, ":gl");
    }
    return count;
}

}  // namespace

TEST(WindowTest, AsksMesaForADriverThreadUnlessThePlayerChoseAndLeavesTheEnvironmentAsItWas) {
    // Cleared first, or a value from the shell that runs the tests would fail the check below.
    unsetenv("MESA_DEBUG");
    for (const char* chosen : {static_cast<const char*>(nullptr), "false"}) {
        if (chosen) {
            setenv("mesa_glthread", chosen, 1);
        } else {
            unsetenv("mesa_glthread");
        }
        const Window window(Window::Kind::Offscreen, 30, 40);
        const char* const left = std::getenv("mesa_glthread");
        EXPECT_EQ(left ? std::string(left) : "unset", chosen ? std::string(chosen) : "unset");
        EXPECT_FALSE(std::getenv("MESA_DEBUG")) << "what silenced the driver's notice of the variable is gone too";
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        // Only Mesa has the thread to count. The count covers the whole process, so the second
        // pass, which expects none, also needs the first window's thread to have ended with its
        // window.
        if (!version || !Text::Contains(version, "Mesa")) continue;
        EXPECT_EQ(CountDriverThreads(), chosen ? 0 : 1) << (chosen ? chosen : "unset");
    }
}

TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyDisplay) {
    // Ten seconds of refreshes at each rate must give 600 steps: about two a refresh at 30 Hz, and
    // one in every four refreshes at 240 Hz.
    for (const int rate : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer(0);
        int steps = 0;
        for (int refresh = 0; refresh < rate * 10; ++refresh) {
            steps += pacer.TakeDueSteps(static_cast<double>(refresh) / rate);
        }
        EXPECT_NEAR(steps, 600, 2) << rate;
    }
}

TEST(FramePacerTest, JitterDoublesNoStepAndAStallIsNotMadeUp) {
    FramePacer pacer(0);
    for (int refresh = 0; refresh < 100; ++refresh) {
        // Counted in sixtieths of a second the refreshes come at 1.2, 1.3, 3.2, 3.3 and so on.
        // Taking whole sixtieths alone would give 1, 0, 2, 0 steps; the pacer must give one each
        // time.
        EXPECT_EQ(pacer.TakeDueSteps((refresh + (refresh % 2 ? 0.3 : 1.2)) / 60), 1) << refresh;
    }
    // Some 48 seconds have passed since the last refresh. The steps are capped, and asking again
    // at the same time shows that the rest were dropped, not kept as a debt.
    EXPECT_EQ(pacer.TakeDueSteps(50), FramePacer::maxStepsAtOnce);
    EXPECT_LE(pacer.TakeDueSteps(50), 1);
}

/// Feeds the window the events that the desktop would send it.
class WindowEventsTest : public GameTest {
protected:
    WindowEventsTest() { window.UpdateScreen(); }

    static void PushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{.type = type};
        // SDL_Event is a union, so this assignment overwrites the type set above and has to carry
        // it again.
        event.button = {.type = type, .button = button, .x = x, .y = y};
        SDL_PushEvent(&event);
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{.type = type};
        event.key = {.type = type, .keysym = {.sym = key}};
        SDL_PushEvent(&event);
    }
    static void PushWindowChange(SDL_WindowEventID change) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        // The event's own size fields stay zero, so the new size can only come from the window
        // itself.
        event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)};
        SDL_PushEvent(&event);
    }
    void Settle() {
        // Pumped before the frame, so that the frame already sees the new input.
        events.Pump();
        RunFrames();
    }

    // Declared before the events, which are built from it.
    Window window{Window::Kind::Offscreen, 300, 400};
    WindowEvents events{window};
};

TEST_F(WindowEventsTest, AResizedWindowGivesThePictureItsShapeAsFarAsTheLayoutsGo) {
    window.AllowShapes(Window::tallestShape, Window::widestShape);
    const std::pair<Vector2, Vector2> cases[] = {
        {{540, 960}, {540, 960}}, {{1280, 720}, {540, 720}}, {{600, 1400}, {600, 1067}}, {{300, 400}, {300, 400}}};
    // 1280 by 720 narrows to 720 * 0.75 = 540, and 600 by 1400 shortens to 600 * 16 / 9, rounded
    // to 1067. Each size is fitted afresh, whatever the picture was before.
    for (const auto& [size, picture] : cases) {
        window.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        PushWindowChange(SDL_WINDOWEVENT_SIZE_CHANGED);
        Settle();
        EXPECT_EQ(Screen::GetSize(), picture) << size.x << "x" << size.y;
    }
}

TEST_F(WindowEventsTest, APointerHeldStillLiesWhereItIsOnAWindowThatChangesUnderIt) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 100);
    Settle();
    // No mouse motion is pushed: the point 100 below the top must move from 300 to 800 - 100 = 700
    // by the resize alone.
    window.SetSize(600, 800);
    PushWindowChange(SDL_WINDOWEVENT_SIZE_CHANGED);
    Settle();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 700));

    // A window that covers the display has its corner elsewhere, and the pointer, held still, elsewhere in it.
    const Vector2 corner = window.GetPosition();
    window.ToggleFullScreen();
    // If the corner moves from (100, 50) to (0, 0), the shift is (-100, -50), and a pointer at
    // (30, 100) in the window is now at (130, 150). Without a shift the last check would prove
    // nothing, hence the assertion.
    const Vector2 shift = window.GetPosition() - corner;
    ASSERT_NE(shift, Vector2::zero);
    PushWindowChange(SDL_WINDOWEVENT_SIZE_CHANGED);
    Settle();
    EXPECT_EQ(Input::GetTouch(0).position, window.ToScreenPoint(Vector2(30, 100) - shift));
}

TEST_F(WindowEventsTest, TheMouseIsTheFirstFingerTheWheelPinchesAndKeysArriveByName) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 100);
    // The middle button adds no finger and does not move the one that is down.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 90, 90);
    Settle();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 300));
    // The right button moves the same finger, to 400 - 200 = 200 from the bottom, and presses it
    // at full pressure.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 60, 200);
    Settle();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 200));
    EXPECT_EQ(Input::GetTouch(0).pressure, Input::GetTouch(0).maximumPossiblePressure);
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) PushButton(SDL_MOUSEBUTTONUP, button, 60, 200);
    Settle();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    SDL_Event wheel{.type = SDL_MOUSEWHEEL};
    // Only the precise amount is set; the whole-number one stays zero, so the pinch has to come
    // from this field.
    wheel.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1};
    SDL_PushEvent(&wheel);
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_LEFT, SDLK_4, SDLK_F11}) PushKey(SDL_KEYDOWN, key);
    Settle();
    // After a second frame the pinch must show as two fingers, and the keys, not yet released,
    // must still be held.
    Settle();
    EXPECT_EQ(Input::GetTouchCount(), 2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape) && Input::GetKey(KeyCode::Alpha4));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    Settle();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(WindowEventsTest, LosingTheFocusOrMinimisingSendsTheGameToTheBackground) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 100);
    Settle();
    PushWindowChange(SDL_WINDOWEVENT_FOCUS_LOST);
    Settle();
    EXPECT_FALSE(events.IsInForeground());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    PushWindowChange(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The pump alone changes this state, with no frame needed.
    events.Pump();
    EXPECT_TRUE(events.IsInForeground());
    PushWindowChange(SDL_WINDOWEVENT_MINIMIZED);
    events.Pump();
    EXPECT_FALSE(events.IsInForeground());
    PushWindowChange(SDL_WINDOWEVENT_RESTORED);
    events.Pump();
    EXPECT_TRUE(events.IsInForeground());

    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    events.Pump();
    EXPECT_TRUE(Engine::IsQuitRequested());
}
