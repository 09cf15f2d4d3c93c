/*
 * Gives a particle system playback controls on screen. Update toggles the panel and applies the
 * automatic pause, which works with the panel hidden too; OnGUI draws the row and acts on its
 * buttons. A step spans two OnGUI calls: the button sets stepPending and plays, and the next call
 * that draws the panel pauses again.
 */
#include "effects/debug/particle_time_debugger.h"

#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(ParticleTimeDebugger);

namespace {

// Screen pixels.
constexpr float margin = 32;
constexpr float rowHeight = 32;
constexpr float labelWidth = 128;
constexpr Vector2 wideButton{96, 32};
constexpr Vector2 narrowButton{48, 32};

}  // namespace

void ParticleTimeDebugger::Describe(Schema& schema) { schema.Field("pauseTime", pauseTime); }

void ParticleTimeDebugger::Start() {
    particleSystem = GetComponent<ParticleSystem>();
    // The counter is shared by the debuggers and only grows, so each gets its own number; row 2
    // starts 32 + 2 * 32 = 96 pixels down.
    row = nextRow++;
    autoPauseArmed = true;
}

void ParticleTimeDebugger::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) panelShown = !panelShown;
    if (autoPauseArmed && pauseTime != 0 && particleSystem->GetTime() >= pauseTime) {
        particleSystem->Pause();
        // Disarmed after one pause; otherwise the time, still past pauseTime, would pause the
        // system again right after Play.
        autoPauseArmed = false;
    }
}

void ParticleTimeDebugger::OnGUI() {
    if (!panelShown) return;
    ParticleSystem& system = *particleSystem;
    // The step button let one frame play.
    if (std::exchange(stepPending, false)) system.Pause();

    const Rect place{margin, margin + rowHeight * static_cast<float>(row), Screen::GetSize().x - 2 * margin,
                     2 * rowHeight};
    Gui::Area(place, [&] {
        Gui::Row([&] {
            Gui::Label(Text::Format("{}: {:.2f}", GetGameObject().GetName(), system.GetTime()), labelWidth);
            if (system.IsPlaying()) {
                if (Gui::Button("Pause", wideButton)) system.Pause();
            } else if (Gui::Button("Play", wideButton)) {
                system.Play();
            }
            if (Gui::Button("Step", narrowButton)) {
                stepPending = true;
                system.Play();
            }
            if (Gui::Button("Restart", wideButton)) {
                // Stopping alone could leave live particles on screen, so they are cleared too.
                // Nothing here plays the system again; that takes Play or Step.
                system.Stop();
                system.Clear();
                system.SetTime(0);
            }
        });
    });
}
