/*
 * Animates the properties of one target along the timeline that TweenBase keeps. An Update fires
 * pending start events, spends its time on the delay if any is left, and otherwise steps the
 * clock, ticks the properties and fires the step events. It returns true once the tween has ended.
 * Game code can run at many of these points, so the target and the state are checked again along
 * the way.
 */
#include "tween/tween.h"

#include "tween/properties/tween_property.h"
#include "tween/tween_config.h"
#include "tween/tween_updater.h"

namespace {

/// The timeline and the easing curves divide by the duration.
constexpr float shortestDuration = 1e-6f;

}  // namespace

Tween::Tween(TweenTarget target, float duration, const TweenConfig& config, TweenCallback onComplete)
    : TweenBase(config),
      target(std::move(target)),
      delay(config.delay),
      easeType(config.easeType),
      isFrom(config.isFrom) {
    // The parameter has been moved from, so this has to read the member.
    if (!this->target.IsAlive()) throw std::invalid_argument("a tween needs a target");
    // Kept so that the warning can still name the type once the target is gone.
    targetType = &this->target.GetType();
    Resize(std::max(duration, shortestDuration));
    SetTimeScale(static_cast<float>(config.timeScale));
    SetAutoRemoveOnComplete(true);
    if (config.startsPaused) SetState(TweenState::Paused);
    if (onComplete) SetOnComplete(std::move(onComplete));
    // Comes last because Init hands this tween to the property, by now with its duration and ease
    // type set.
    for (const auto& property : config.properties) AddProperty(property);
}

// Writing a named member runs game code, which may destroy the target or this tween.
template <class Action>
void Tween::ForEachProperty(Action action) {
    for (int i = 0; i < properties.Count() && target.IsAlive(); ++i) {
        // This copy keeps the property alive if the action removes it from the list.
        const Shared<TweenProperty> property = properties[i];
        action(*property);
    }
}

bool Tween::Update(float deltaTime) {
    if (!initFired) FireInit();
    // A callback in FireInit may have destroyed the tween.
    if (GetState() == TweenState::Destroyed) return false;
    if (TweenUpdater::ValidateTargets && !target.IsAlive()) {
        EndWithoutTarget();
        return true;
    }
    if (!beginFired) FireBegin();
    if (SpendOnDelay(deltaTime)) return false;
    if (iterationStartPending) FireIterationStart();
    Step(deltaTime);
    ForEachProperty([time = GetLocalTime()](TweenProperty& property) { property.Tick(time); });
    return FireStepEvents();
}

void Tween::FireInit() {
    TweenBase::FireInit();
    ForEachProperty([](TweenProperty& property) { property.Prepare(); });
}

bool Tween::SpendOnDelay(float deltaTime) {
    // The step that reaches the delay is used up whole: with a delay of 0.5 s and steps of 0.2 s
    // at time scale 1, the third step brings it to 0.6 s and the fourth is the first to animate.
    if (delayElapsed >= delay) return false;
    // The tween's own time scale does not shorten the delay.
    if (GetTimeScale() != 0) delayElapsed += deltaTime / GetTimeScale();
    return true;
}

void Tween::EndWithoutTarget() {
    Debug::LogWarning("A tween ended because its target is gone: {0}", NameOfType(*targetType));
    SetAutoRemoveOnComplete(true);
    SetState(TweenState::Complete);
}

void Tween::Seek(float time, bool skipDelay) {
    // Unless the delay is skipped, the time counts from its start: with a delay of 1 s, seeking to
    // 3 s lands at 2 s of the timeline, and seeking to 0.4 s leaves 0.6 s to wait.
    delayElapsed = skipDelay ? delay : std::min(time, delay);
    // Update(0) shows the new position without letting time pass. It is left out when the clock
    // did not move.
    if (JumpTo(skipDelay ? time : time - delayElapsed)) Update(0);
}

void Tween::Destroy() {
    TweenBase::Destroy();
    // An empty list also ends a ForEachProperty loop that is still running.
    ClearProperties();
    target = {};
}

void Tween::AddProperty(Shared<TweenProperty> property) {
    // Copying lets several tweens be made from one configuration without sharing a property.
    if (property->IsInUse()) property = property->Clone();
    if (!property->ValidateTarget(target)) {
        Debug::Log("The target of a tween does not suit its {0}", NameOfType(typeid(*property)));
    } else if (ContainsProperty(*property)) {
        Debug::Log("A tween already animates what this would: {0}", NameOfType(typeid(*property)));
    } else {
        properties.push_back(property);
        property->Init(*this);
    }
}

bool Tween::RemoveProperty(const TweenProperty& property) {
    // Compares by value, so the original of a copied property finds the copy.
    const auto found = std::ranges::find_if(properties, [&](const auto& own) { return *own == property; });
    if (found == properties.end()) return false;
    (*found)->Detach();
    properties.erase(found);
    return true;
}

void Tween::ClearProperties() {
    for (const auto& property : properties) property->Detach();
    properties.clear();
}

List<Shared<Tween>> Tween::TweensWithTarget(const TweenTarget& sought) {
    if (target != sought) return {};
    return {std::static_pointer_cast<Tween>(shared_from_this())};
}

void Tween::SetEaseType(EaseType type) {
    easeType = type;
    for (const auto& property : properties) property->SetEaseType(type);
}
