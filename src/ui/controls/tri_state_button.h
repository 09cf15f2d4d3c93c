#pragma once

#include "ui/controls/touch_button.h"

class ColorHolder;
class Renderer;
class TextMesh;

/// A button with three looks, whose colours also tell whether energy is left.
class TriStateButton : public TouchButton {
public:
    /// Only the first is interactable.
    enum class State { Usable = 0, Blocked = 1, Done = 2 };

    void Describe(Schema& schema) override;
    State GetState() const { return state; }
    /// Any other value is stored and leaves the look as it is.
    void SetState(State value);
    /// For calls by name.
    void SetStateNumber(int value) { SetState(static_cast<State>(value)); }
    void SetInteractable(bool value) override;
    void StopParticles() override;

private:
    Ref<TextMesh> stateText, secondText;
    Ref<Renderer> energyRenderer, stateRenderer;
    Shared<ColorHolder> doneColor, openColor, emptyColor, energyColor, doneTextColor, usableTextColor;
    /// These play while the button is interactable.
    List<Ref<ParticleSystem>> extraParticles;

    State state = State::Usable;
};
