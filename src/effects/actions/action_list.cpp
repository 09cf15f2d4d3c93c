/*
 * Runs the items as a chain of delayed calls. Play schedules the first Step; a Step runs items for
 * as long as the next is due at once, then schedules another Step or finishes the list. The index
 * and the flags carry the state from one Step to the next.
 */
#include "effects/actions/action_list.h"

#include "levels/hud/hud_controller.h"
#include "levels/hud/pause_screen.h"

VELTRANE_COMPONENT(ActionList);

void ActionList::Describe(Schema& schema) {
    schema.Field("items", items);
    schema.Field("playOnStart", playOnStart);
    schema.Field("ignoreHalt", ignoreHalt);
    schema.Method("Play", &ActionList::Play);
    schema.Method("Stop", &ActionList::Stop);
}

void ActionList::OnEnable() {
    HudController::OnLevelQuit.AddWhileEnabled(this, &ActionList::Halt);
    PauseScreen::OnLeaveCovered.AddWhileEnabled(this, &ActionList::Halt);
}

void ActionList::Start() {
    if (playOnStart && !wasPlayed && !items.empty()) Invoke(&ActionList::Step, items.front().delay);
}

void ActionList::Play() {
    if (stopped || items.empty()) return;
    wasPlayed = true;
    if (isInAction) {
        restartPending = true;
    } else {
        Restart();
    }
}

void ActionList::Stop() {
    CancelInvoke();
    SetEnabled(false);
    stopped = true;
}

void ActionList::Halt() {
    if (!ignoreHalt) Stop();
}

void ActionList::Restart() {
    index = 0;
    CancelInvoke();
    Invoke(&ActionList::Step, items.front().delay);
    OnStarted.Raise();
}

void ActionList::Step() {
    // An action may stop the list and still have a next Step scheduled after it; the test makes
    // that Step do nothing.
    while (!stopped && RunItem()) {
    }
}

bool ActionList::RunItem() {
    if (!items.HasIndex(index)) {
        Debug::LogError("There is no action {0} in the list of {1}", index, GetName());
        return false;
    }
    SetEnabled(true);
    if (!RunAction()) {
        SetEnabled(false);
        return false;
    }
    // Play now finds no action running and schedules a Step from the first item, so this one must
    // not advance as well.
    if (std::exchange(restartPending, false)) {
        Play();
        return false;
    }
    return Advance();
}

bool ActionList::RunAction() {
    bool goesOn = true;
    isInAction = true;
    RunGuarded(this, [&] { goesOn = items[index].Run(); });
    isInAction = false;
    return goesOn;
}

bool ActionList::Advance() {
    int& repeats = items[index].repeatCount;
    // An endless item waits at least a frame, or the game would hang.
    const bool isEndless = repeats < 0;
    // Zero is tested before the countdown, so a count of 2 runs the item three times: 2 to 1, 1 to
    // 0, then on to the next.
    if (repeats == 0) ++index;
    if (repeats > 0) --repeats;

    if (index == items.Count()) {
        Finish();
        return false;
    }
    if (items[index].delay == 0 && !isEndless) return true;
    Invoke(&ActionList::Step, items[index].delay);
    return false;
}

void ActionList::Finish() {
    OnFinished.Raise();
    // A handler may have played the list again.
    if (!IsInvoking()) SetEnabled(false);
}
