/*
 * Extends the button with a state that decides whether it can be clicked, which colors it has and
 * whether its extra particles play. SetState drives all of this and reaches the particles through
 * the overridden SetInteractable. The energy timer colors one text and one renderer independently
 * of the state.
 */
#include "ui/controls/tri_state_button.h"

#include "effects/materials/material_color.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "ui/color_holder.h"
#include "ui/text/text_colors.h"

VELTRANE_COMPONENT(TriStateButton);

void TriStateButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("stateText", stateText).Required();
    schema.Field("secondText", secondText).Required();
    schema.Field("energyRenderer", energyRenderer).Required();
    schema.Field("stateRenderer", stateRenderer).Required();
    schema.Field("doneColor", doneColor).Required();
    schema.Field("openColor", openColor).Required();
    schema.Field("emptyColor", emptyColor).Required();
    schema.Field("energyColor", energyColor).Required();
    schema.Field("doneTextColor", doneTextColor).Required();
    schema.Field("usableTextColor", usableTextColor).Required();
    schema.Field("extraParticles", extraParticles);
    schema.Method("SetState", &TriStateButton::SetStateNumber);
}

void TriStateButton::SetState(State value) {
    state = value;
    // The value is already stored, but one out of range leaves the colors and interactability as
    // they were.
    if (state < State::Usable || state > State::Done) return;
    SetInteractable(state == State::Usable);
    MaterialColor::SetKeepAlpha(*stateRenderer->GetMaterial(), (state == State::Done ? doneColor : openColor)->color);
    // The text tells three cases apart, while the renderer above has one color for done and
    // another for the rest.
    TextColorHelper::SetRgbKeepAlpha(*secondText, state == State::Usable ? *usableTextColor
                                                  : state == State::Done ? *doneTextColor
                                                                         : *emptyColor);

    // Energy is sampled at this moment, so a later change shows after another call with a valid
    // state.
    const ColorHolder& color = EnergyTimer::GetInstance().HasEnergy() ? *energyColor : *emptyColor;
    TextColorHelper::SetRgbKeepAlpha(*stateText, color);
    MaterialColor::SetKeepAlpha(*energyRenderer->GetMaterial(), color.color);
}

void TriStateButton::SetInteractable(bool value) {
    TouchButton::SetInteractable(value);
    // Runs on each call, even if the value is the same. The entries are used without a null test,
    // so the list must hold no empty ones.
    for (const Ref<ParticleSystem>& extra : extraParticles) {
        if (value) {
            extra->Play();
        } else {
            extra->Stop();
        }
    }
}

void TriStateButton::StopParticles() {
    TouchButton::StopParticles();
    // Removes the particles that are already out; stopping the systems is left to
    // SetInteractable(false).
    for (const Ref<ParticleSystem>& extra : extraParticles) extra->Clear();
}
