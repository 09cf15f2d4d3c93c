/*
 * Runs children on the collection's own clock. Update advances the timeline, works out the local
 * position and gives each running child the step that brings it there, before the collection's own
 * update and completion events fire. Seek puts the children at a position directly instead. Both
 * visit the items in an order that depends on the direction of travel. Children come in through
 * Adopt, which takes them off the scheduler, since otherwise they would be advanced twice.
 */
#include "tween/tween_collection_base.h"

#include "tween/tween_updater.h"

TweenCollectionBase::TweenCollectionBase(const TweenCollectionConfig& config) : TweenBase(config) {
    SetState(TweenState::Paused);
}

// shared_from_this needs an existing owner, so this cannot run in the constructor. The static
// Register makes the owner first.
void TweenCollectionBase::Register() { TweenUpdater::AddTween(shared_from_this()); }

// The checks come before any change, so a refused tween stays with the scheduler as it was.
bool TweenCollectionBase::Adopt(const TweenCollectionItem& item) {
    if (item.tween && !item.tween->IsValid()) return false;
    if (std::isinf(item.duration)) {
        Debug::LogError("A {0} cannot hold anything endless", NameOfType(typeid(*this)));
        return false;
    }
    if (!item.tween) return true;
    if (item.tween->IsReversed() != IsReversed()) {
        Debug::LogError("A {0} cannot hold a tween that runs the other way", NameOfType(typeid(*this)));
        return false;
    }
    TweenUpdater::RemoveTween(item.tween);
    item.tween->Play();
    return true;
}

// By index and by copy, since a child's callback may add items.
template <class Action>
void TweenCollectionBase::ForEachItem(bool lastFirst, Action action) const {
    const int count = items.Count();
    for (int i = 0; i < count; ++i) {
        const TweenCollectionItem item = items[lastFirst ? count - 1 - i : i];
        if (item.tween) action(item);
    }
}

bool TweenCollectionBase::Update(float deltaTime) {
    if (!initFired) FireInit();
    if (!beginFired) FireBegin();
    if (iterationStartPending) FireIterationStart();
    Step(deltaTime);

    // A restarting loop shows the children's start values on this step and leaves stepping to the
    // next one, unless the timeline is already at its end. A ping-pong steps its children at once.
    const bool restarts = atIterationStart && GetLoopType() == LoopType::Restart;
    if (restarts) RestartChildren();
    if (!restarts || IsAtEnd()) {
        // The time is read once, so the children all step to the same position even if a callback
        // seeks the collection midway.
        ForEachItem(IsMovingBackward(), [this, time = GetLocalTime()](const auto& item) { StepItem(item, time); });
    }
    return FireStepEvents();
}

void TweenCollectionBase::RestartChildren() {
    // Of children that share a target, the one that plays first must write its start values last.
    ForEachItem(!IsMovingBackward(), [](const TweenCollectionItem& item) {
        // The jump back to the start stays silent. Restoring the old setting keeps a child muted
        // if its owner had muted it.
        const bool eventsWereEnabled = item.tween->AreEventsEnabled();
        item.tween->SetEventsEnabled(false);
        item.tween->Restart();
        item.tween->SetEventsEnabled(eventsWereEnabled);
    });
}

void TweenCollectionBase::StepItem(const TweenCollectionItem& item, float time) {
    TweenBase& child = *item.tween;
    const bool backward = IsMovingBackward();
    // On the turn of a ping-pong, children are reversed and set running again, or the state check
    // below would skip those that had stopped.
    if (atIterationStart) {
        TurnInStep(child);
        child.Play();
    }
    if (child.GetState() != TweenState::Running || !item.IsReached(time, backward)) return;

    // For an item that starts at 2 with a child at 0.5, a time of 3 gives a step of 0.5. Going
    // backward, a time of 2.25 gives a gap of -0.25 and so a step of 0.25.
    const float gap = time - item.startTime - child.GetTotalElapsed();
    const float step = backward ? std::abs(gap) : gap;
    // Rounding must not leave a child just short of its end, where it would never complete.
    const bool isOver = backward ? time <= item.startTime : time >= item.GetEndTime();
    child.Update(isOver ? std::max(step, item.duration) : step);
}

void TweenCollectionBase::TurnInStep(TweenBase& child) const {
    if (child.IsReversed() != IsMovingBackward()) child.Reverse();
}

void TweenCollectionBase::Seek(float time, bool /*skipDelay*/) {
    if (!JumpTo(time)) return;
    Step(0);
    const float localTime = GetLocalTime();
    const bool backward = IsMovingBackward();
    // What lies ahead is undone, farthest first, and then what lies behind is replayed in order.
    ForEachItem(!backward, [&](const TweenCollectionItem& item) {
        if (!item.IsReached(localTime, backward)) UpdateItem(item, localTime);
    });
    ForEachItem(backward, [&](const TweenCollectionItem& item) {
        if (item.IsReached(localTime, backward)) UpdateItem(item, localTime);
    });
}

void TweenCollectionBase::UpdateItem(const TweenCollectionItem& item, float time) {
    TweenBase& child = *item.tween;
    TurnInStep(child);
    // For an item from 2 to 4, a time of 3 seeks the child to 1, and a time of 5 seeks it to its
    // full 2.
    child.Seek(time >= item.GetEndTime() ? item.duration : time - item.startTime);
    if (item.startTime <= time && time <= item.GetEndTime()) {
        child.Play();
    } else {
        child.Pause();
    }
}

void TweenCollectionBase::Reverse() {
    // The base turns first, because the children are matched to the new direction.
    TweenBase::Reverse();
    ForEachItem(false, [this](const TweenCollectionItem& item) {
        TurnInStep(*item.tween);
        item.tween->Pause();
        // Forward at time 5, an item from 2 to 4 is passed and stays paused. Backward at time 5 it
        // still lies ahead, so it plays and waits to be reached.
        if (!item.IsPassed(GetLocalTime(), IsMovingBackward())) item.tween->Play();
    });
}

void TweenCollectionBase::Play() {
    TweenBase::Play();
    ForEachItem(false, [](const TweenCollectionItem& item) { item.tween->Play(); });
}

void TweenCollectionBase::Pause() {
    TweenBase::Pause();
    ForEachItem(false, [](const TweenCollectionItem& item) { item.tween->Pause(); });
}

bool TweenCollectionBase::RemoveProperty(const TweenProperty& property) {
    // The search stops at the first child that removes a match, so later children keep theirs.
    return std::ranges::any_of(items,
                               [&](const auto& item) { return item.tween && item.tween->RemoveProperty(property); });
}

List<Shared<TweenProperty>> TweenCollectionBase::AllProperties() const {
    List<Shared<TweenProperty>> found;
    ForEachItem(false, [&](const TweenCollectionItem& item) {
        std::ranges::copy(item.tween->AllProperties(), std::back_inserter(found));
    });
    return found;
}

List<Shared<Tween>> TweenCollectionBase::TweensWithTarget(const TweenTarget& sought) {
    List<Shared<Tween>> found;
    ForEachItem(false, [&](const TweenCollectionItem& item) {
        std::ranges::copy(item.tween->TweensWithTarget(sought), std::back_inserter(found));
    });
    return found;
}
