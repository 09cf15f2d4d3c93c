#pragma once

#include "effects/actions/action_list_item.h"

/// Runs small actions one after another, each after its delay. It is enabled while it runs, so a list that does not
/// play on start is authored disabled.
class ActionList : public Script {
public:
    /// Not raised by playing on start.
    Event<> OnStarted;
    Event<> OnFinished;

    void Describe(Schema& schema) override;

    /// Starts from the first item, also when it is running. No item runs inside this call.
    void Play();
    /// For good: the list never plays again.
    void Stop();
    /// Stops unless the list ignores halts. The level is being left.
    void Halt();

    List<ActionListItem> items;
    bool playOnStart = true;
    bool ignoreHalt = false;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Step();
    /// This and Advance are true when the next item is due at once.
    bool RunItem();
    bool RunAction();
    bool Advance();
    void Restart();
    void Finish();

    int index = 0;
    bool isInAction = false;
    /// An action called Play, which takes effect when the action returns.
    bool restartPending = false;
    /// Play has been called, which takes the place of playing on start.
    bool wasPlayed = false;
    bool stopped = false;
};
