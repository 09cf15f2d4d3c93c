/*
 * Blends clips in two phases: Add folds their values into a running average for each target, and
 * Apply turns the averages into results and writes them. Bind links a clip's tracks to targets and
 * repeats that only when the clip's revision changes. Clips that drive the same property of the
 * same component share one target, which is where they blend.
 */
#include "platform/animation/pose_mixer.h"

#include "platform/core/debug.h"

namespace {

Ref<Component> FindComponent(const Transform& root, const AnimationTrack& track) {
    const Ref<Transform> object = root.Find(track.path);
    if (!object || track.component == "Transform") return object;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (component->GetType().name == track.component) return component;
    }
    return {};
}

}  // namespace

void PoseMixer::Add(const Shared<AnimationClip>& clip, float time, float weight) {
    if (weight <= 0) return;
    // Bind keeps one entry for each track, in track order and with nulls, so this iterator must
    // step even for a track that is skipped.
    auto bound = Bind(clip).targets.begin();
    for (const AnimationTrack& track : clip->GetTracks()) {
        Target* target = *bound++;
        if (!target) continue;
        const bool isOneForAll = track.curves.Count() == 1;
        const int count = track.channel ? 1 : isOneForAll ? target->value.width : track.curves.Count();
        for (int i = 0; i < count; ++i) {
            const int channel = track.channel.value_or(i);
            const float value = track.curves[isOneForAll ? 0 : i].Evaluate(time);
            target->weights[channel] += weight;
            // A running weighted mean: 10 at weight 1, then 20 at weight 3, gives 10 + 10 * 3/4 =
            // 17.5.
            target->blend[channel] += (value - target->blend[channel]) * (weight / target->weights[channel]);
        }
    }
}

void PoseMixer::Apply() {
    appliedInFrame = Time::GetFrameCount();
    for (Target& target : targets) target.Resolve();
    // Set may run game code that adds targets, which invalidates a deque's iterators but not an
    // index. With all targets resolved first, such code starts from emptied sums.
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i].Write();
}

void PoseMixer::Target::Resolve() {
    for (int i = 0; i < value.width; ++i) {
        if (weights[i] == 0) continue;
        result[i] = blend[i];
        pending |= 1u << i;
    }
    blend = weights = {};
}

void PoseMixer::Target::Write() {
    // Cleared before Set, so that a nested Apply does not write these numbers again.
    const unsigned driven = std::exchange(pending, 0);
    if (!driven || !value.owner) return;
    if (driven == (1u << value.width) - 1) return value.Set(result);

    Numbers numbers = value.Get();
    if (lastWrite && numbers == lastWrite->second) numbers = lastWrite->first;
    for (int i = 0; i < value.width; ++i) {
        if (driven & 1u << i) numbers[i] = result[i];
    }
    value.Set(numbers);
    lastWrite.emplace(numbers, value.Get());
}

const PoseMixer::Binding& PoseMixer::Bind(const Shared<AnimationClip>& clip) {
    const auto found = std::ranges::find(bindings, clip, &Binding::clip);
    Binding& binding = found != bindings.end() ? *found : bindings.emplace_back(Binding{clip});
    // The exchange stores the new revision while comparing. Tracks that lead nowhere stay null
    // until the next change, so their warning is not repeated every frame.
    if (std::exchange(binding.revision, clip->GetRevision()) != clip->GetRevision()) {
        binding.targets.clear();
        for (const AnimationTrack& track : clip->GetTracks()) binding.targets.push_back(FindTarget(track));
    }
    return binding;
}

PoseMixer::Target* PoseMixer::FindTarget(const AnimationTrack& track) {
    const Ref<Component> component = FindComponent(root, track);
    if (!component) {
        // Only a warning, since scripts remove parts of objects, for one to suit the quality setting.
        Debug::LogWarning("{}: {} has no {} at \"{}\"", track.origin, root.GetPath(), track.component, track.path);
        return nullptr;
    }

    const auto isSame = [&](const Target& t) { return t.value.owner == component && t.property == track.property; };
    auto target = std::ranges::find_if(targets, isSame);
    if (target == targets.end()) {
        std::optional<AnimatedValue> value = AnimatedValue::Find(*component, track.property);
        // Insertion at a deque's end moves no element, so the pointers kept in bindings stay
        // valid.
        if (value) target = targets.insert(targets.end(), Target{std::move(*value), track.property});
    }
    // Keeps Add's channels within the width: at width 3, channel 2 with one curve gives 3 and
    // fits, while channel 3 gives 4 and is refused.
    if (target == targets.end() || track.channel.value_or(0) + track.curves.Count() > target->value.width) {
        Debug::LogError("{}: {} has no {} that these keys fit", track.origin, component->GetPath(), track.property);
        return nullptr;
    }
    return &*target;
}
