/*
 * Slides the bar's half-filled texture in proportion to the time left in the event window's
 * present phase. OnEnable sets the mirroring and an empty bar, then Update recomputes the share
 * every frame.
 */
#include "effects/textures/event_window_bar.h"

#include "platform/graphics/renderer.h"
#include "progression/event_window.h"

VELTRANE_COMPONENT(EventWindowBar);

void EventWindowBar::Describe(Schema& schema) {
    schema.Field("barObject", barObject).Required();
    schema.Field("barRenderer", barRenderer).Required();
    schema.Method("Show", &EventWindowBar::Show);
    schema.Method("Hide", &EventWindowBar::Hide);
}

// The offset is centred, so 0 gives -0.5, 0.5 gives 0 and 1 gives 0.5.
void EventWindowBar::SetProgress(float value) { barRenderer->GetMaterial()->SetMainTextureOffset({value - 0.5f, 0}); }

void EventWindowBar::OnEnable() {
    const bool running = EventWindow::GetInstance().IsActive();
    barObject->GetTransform().SetLocalScale({running ? -1.0f : 1.0f, 1, 1});
    SetProgress(0);
}

void EventWindowBar::Update() {
    EventWindow& window = EventWindow::GetInstance();
    const auto left = static_cast<float>(window.GetTimeLeft());
    // The floor of 1 keeps a phase of length 0 from dividing by zero. With 30 left of 120 the
    // share is 0.25, shown as 0.25 during the event and as 0.75 while waiting.
    const float share = left / std::max(1.0f, static_cast<float>(window.GetPhaseLength()));
    SetProgress(window.IsActive() ? share : 1 - share);
}
