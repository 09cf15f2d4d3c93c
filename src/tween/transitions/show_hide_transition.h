#pragma once

#include "platform/scripting.h"

/// How a screen, control or effect comes and goes. The base itself is always shown.
class ShowHideTransition : public Script {
public:
    enum class StartMode { Unchanged, HideOnWake, HideOnStart };
    enum class State { Hidden, Showing, Shown, Hiding };

    Event<> OnShown;
    Event<> OnHidden;
    /// From kinds that go on for a moment between the end of their animation and OnHidden.
    Event<> OnHideAnimationEnd;

    void Describe(Schema& schema) override;

    virtual float GetDuration() const { return 0; }
    /// Applies the look between hidden (0) and shown (1), and changes no state.
    virtual void SetProgress(float /*fraction*/) {}
    /// True while showing and hiding as well.
    virtual bool IsVisible() const { return state != State::Hidden; }
    virtual void Show(bool /*show*/) {}
    /// True only once the show has finished.
    virtual bool IsShown() const { return state == State::Shown; }
    virtual void ShowImmediate(bool /*show*/) {}
    void HideImmediate() { ShowImmediate(false); }

    State GetState() const { return state; }
    bool HidesOnStart() const { return startMode != StartMode::Unchanged; }

protected:
    explicit ShowHideTransition(State initial = State::Shown) : state(initial) {}

    /// An override calls this last, since it may hide at once.
    void Awake() override;
    void Start() override;
    /// A screen or control that comes or goes is drawn in full.
    void LateUpdate() override;
    /// Called by the timed kinds in every frame in which they are fully shown.
    virtual void UpdateShown() {}
    /// Switches the object on, even if that wakes this transition and its start mode switches it off again.
    void Activate();

    State state;

private:
    StartMode startMode = StartMode::Unchanged;
};
