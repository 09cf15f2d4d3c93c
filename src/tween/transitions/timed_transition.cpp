/*
 * Moves a clock up to the duration while showing and down to 0 while hiding, and passes its
 * progress to SetProgress. At either end, Settle fixes the clock, the look and the state before
 * the event is raised, so a handler sees the final state. Turning round midway changes only the
 * state, so the look goes on from where it was.
 */
#include "tween/transitions/timed_transition.h"

void TimedTransition::SetDuration(float seconds) {
    // Needs the old duration, so it comes first: 0.25 s of 0.5 s becomes 1 s of 2 s.
    elapsed = GetProgress() * seconds;
    duration = seconds;
}

float TimedTransition::GetProgress() const {
    if (duration > 0) return elapsed / duration;
    // Without a duration there is nothing to divide by, so a running transition reports the end
    // that it started from.
    return state == State::Shown || state == State::Hiding ? 1 : 0;
}

void TimedTransition::Show(bool show) {
    if (show) Activate();
    TurnTowards(show);
}

void TimedTransition::ShowImmediate(bool show) {
    if (show) Activate();
    Settle(show);
    if (!show) GetGameObject().SetActive(false);
    (show ? OnShown : OnHidden).Raise();
}

void TimedTransition::FinishFade() {
    if (state == State::Showing) {
        FinishShowing();
    } else if (state == State::Hiding) {
        FinishHiding();
    }
}

void TimedTransition::Awake() {
    elapsed = state == State::Shown || state == State::Hiding ? duration : 0;
    ShowHideTransition::Awake();
}

void TimedTransition::Update() {
    switch (state) {
        case State::Showing:
            elapsed += GetTimeStep();
            return elapsed < duration ? SetProgress(GetProgress()) : FinishShowing();
        case State::Hiding: elapsed -= GetTimeStep(); return elapsed > 0 ? SetProgress(GetProgress()) : FinishHiding();
        case State::Shown: return UpdateShown();
        case State::Hidden: return;
    }
}

void TimedTransition::FinishShowing() {
    Settle(true);
    OnShown.Raise();
}

void TimedTransition::FinishHiding() {
    Settle(false);
    OnHidden.Raise();
}

bool TimedTransition::TurnTowards(bool show) {
    if (show == (state == State::Showing || state == State::Shown)) return false;
    state = show ? State::Showing : State::Hiding;
    return true;
}

void TimedTransition::Settle(bool shown) {
    elapsed = shown ? duration : 0;
    SetProgress(shown ? 1 : 0);
    state = shown ? State::Shown : State::Hidden;
}
