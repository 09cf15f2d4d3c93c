#pragma once

#include "foundation/singleton_behaviour.h"

class ShowHideTransition;

/// The full-screen cover behind which screens and scenes change. It survives scene loads.
class ScreenCurtain : public SingletonBehaviour<ScreenCurtain> {
public:
    static constexpr int executionOrder = -100;

    static inline Event<> OnCovered;
    /// Touches are back on by then, unless they are to stay blocked.
    static inline Event<> OnUncovered;

    void Describe(Schema& schema) override;

    void Show(bool cover);
    void ShowImmediate(bool cover);
    bool IsVisible() const;
    /// Paints the cover between gone (0) and down (1), and changes no state.
    void SetProgress(float fraction);
    /// Seconds, as the transition had them when the curtain woke.
    float GetDuration() const { return duration; }

    /// Sets the seconds of the fades to come. GetDuration keeps the length that the curtain woke with.
    void SetDuration(float seconds);
    /// Whether covering switches touches off.
    bool GetBlockInput() const { return blockInputWhileCovered; }
    void SetBlockInput(bool block) { blockInputWhileCovered = block; }
    /// Whether touches stay off once the cover has gone.
    bool GetKeepInputBlocked() const { return keepInputBlocked; }
    void SetKeepInputBlocked(bool keep) { keepInputBlocked = keep; }

protected:
    void Awake() override;

private:
    void HandleCovered();
    void HandleUncovered();

    Ref<ShowHideTransition> transition;
    bool keepInputBlocked = false;
    bool blockInputWhileCovered = true;
    float duration = 1;
    /// Set during ShowImmediate, of which nobody is told.
    bool isSilent = false;
};
