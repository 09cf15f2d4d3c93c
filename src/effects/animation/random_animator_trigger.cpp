/*
 * Picks animator triggers at random from a pool that leaves out the last one fired. Start copies
 * the configured names into the pool and fires the first draw, PlayNext exchanges the last name
 * for another, and PlayOnceFrom fires one name of a separate list, then empties the pool and
 * clears the flag that both check. The side variant only filters its candidates before it takes
 * that same path.
 */
#include "effects/animation/random_animator_trigger.h"

#include "platform/animation/animator.h"

VELTRANE_COMPONENT(RandomAnimatorTrigger);
VELTRANE_ASSET(TriggerListAsset);

namespace {

// Range leaves out its upper bound, so the index fits; the list must hold at least one name.
const std::string& PickFrom(const List<std::string>& names) { return names[Random::Range(0, names.Count())]; }

}  // namespace

void RandomAnimatorTrigger::SideTrigger::Describe(Schema& schema) {
    schema.Field("name", name);
    schema.Field("side", side);
}

void RandomAnimatorTrigger::Describe(Schema& schema) {
    schema.Field("triggerNames", triggerNames);
    schema.Field("sideTriggers", sideTriggers);
    schema.Field("onceNames", onceNames);
    schema.Method("PlayNext", &RandomAnimatorTrigger::PlayNext);
    schema.Method("PlayOnce", &RandomAnimatorTrigger::PlayOnce);
    schema.Method("PlayOnceBySide", &RandomAnimatorTrigger::PlayOnceBySide);
}

Animator& RandomAnimatorTrigger::GetAnimator() {
    if (!animator) animator = GetComponent<Animator>();
    return *animator;
}

void RandomAnimatorTrigger::Start() {
    pool = triggerNames;
    if (pool.empty()) return;
    const int first = Random::Range(0, pool.Count());
    lastTrigger = pool[first];
    pool.RemoveAt(first);
    GetAnimator().SetTrigger(lastTrigger);
}

void RandomAnimatorTrigger::ResetTriggers() {
    for (const std::string& name : triggerNames) GetAnimator().ResetTrigger(name);
}

void RandomAnimatorTrigger::PlayNext() {
    if (!isRandomAllowed || pool.empty()) return;
    const int index = Random::Range(0, pool.Count());
    ResetTriggers();
    // The swap keeps the pool's size and, with distinct names, bars an immediate repeat: with pool
    // {B, C} and A fired last, drawing C leaves {B, A}.
    std::swap(pool[index], lastTrigger);
    GetAnimator().SetTrigger(lastTrigger);
}

void RandomAnimatorTrigger::PlayOnceFrom(const List<std::string>& names) {
    if (!isRandomAllowed || names.empty()) return;
    isRandomAllowed = false;
    const std::string pick = PickFrom(names);
    ResetTriggers();
    GetAnimator().SetTrigger(pick);
    pool.clear();
    lastTrigger.clear();
}

void RandomAnimatorTrigger::PlayOnceBySide() {
    // An object at exactly x = 0 counts as left.
    const SideTrigger::Side side =
        GetTransform().GetPosition().x > 0 ? SideTrigger::Side::Right : SideTrigger::Side::Left;
    List<std::string> candidates;
    for (const SideTrigger& trigger : sideTriggers) {
        if ((trigger.side == SideTrigger::Side::Any || trigger.side == side) && !trigger.name.empty())
            candidates.push_back(trigger.name);
    }
    PlayOnceFrom(candidates);
}

void TriggerListAsset::FireRandom(Animator& animator) const { animator.SetTrigger(PickFrom(triggerNames)); }
