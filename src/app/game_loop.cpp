#include "app/game_loop.h"

#include "platform/audio/audio_backend.h"
#include "platform/core/clock.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_events.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/picture_rate.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/application.h"

namespace {

/// A signal does not always end a wait for events.
constexpr double longestWaitSeconds = 0.1;

double Now() { return Clock::Get().GetSecondsSinceStartup(); }

bool ShouldPause(const WindowEvents& events) { return !events.IsInForeground() && !Application::RunsInBackground(); }

void WaitInBackground(WindowEvents& events) {
    Engine::SetPaused(true);
    if (AudioBackend* audio = AudioBackend::Get()) audio->Play({});
    while (ShouldPause(events) && !Engine::IsQuitRequested()) events.Pump(longestWaitSeconds);
    // What the scripts saved as they paused already stands before any sleep in the background.
    Engine::PassSleep();
    if (!Engine::IsQuitRequested()) Engine::SetPaused(false);
}

/// Only the last is drawn, so that a slow graphics driver costs pictures and not speed.
void RunSteps(Window& window, int count) {
    for (int step = 1; step <= count && !Engine::IsQuitRequested(); ++step) {
        if (step < count) Graphics::SkipNextPicture();
        Engine::RunFrame();
        // A picture left out leaves the window's back buffer as it was two pictures ago.
        if (step == count && Graphics::IsPictureDrawn()) window.Present();
    }
}

}  // namespace

void RunGameLoop(Window& window) {
    SceneManager::OnSceneChanging.Add(&window, [&window] { window.FitToWindow(); });
    WindowEvents events(window);
    FramePacer pacer(Now());
    PictureRate::SetEnabled(true);
    while (!Engine::IsQuitRequested()) {
        events.Pump(pacer.GetSecondsUntilDue(Now()));
        if (ShouldPause(events)) {
            WaitInBackground(events);
            pacer = FramePacer(Now());
            continue;
        }
        // After a sleep the game goes on from the present frame instead of stepping to catch up.
        if (Engine::PassSleep()) pacer = FramePacer(Now());
        RunSteps(window, pacer.TakeDueSteps(Now()));
    }
    PictureRate::SetEnabled(false);
    SceneManager::OnSceneChanging.RemoveAll(&window);
}
