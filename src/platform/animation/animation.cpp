/*
 * Plays clips by name, alone or cross-faded, through one AnimationState per clip. The states are
 * built on first use from the default clip and the list, and the enabled ones are those that play.
 * Advance moves time and weights, feeds the mixer, applies the pose and then sends the events it
 * passed. A flag marks an automatic start until the first Advance, so that it can still be taken
 * back.
 */
#include "platform/animation/animation.h"

#include "platform/animation/pose_mixer.h"
#include "platform/core/debug.h"

VELTRANE_COMPONENT(Animation);

namespace {

/// Every frame reads the playing states, so they lie together, as the mixers do.
Shared<AnimationState> MakeState(const Shared<AnimationClip>& clip) {
    return std::allocate_shared<AnimationState>(ObjectMemory::Allocator<AnimationState>{}, clip);
}

}  // namespace

void Animation::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("clips", clips);
    schema.Field("playAutomatically", playAutomatically);
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    // PlayAlone clears the flag, so it has to be set from the result, after Play has returned.
    if (playAutomatically && !IsPlaying()) hasJustStartedItself = Play();
}

void Animation::SetClip(Shared<AnimationClip> value) {
    // The clip that was the default stays available by name.
    GetStates();
    clip = std::move(value);
    // Looked up only for its side effect: a clip that is new here gets a state and a place in the
    // list.
    if (clip) GetState(clip);
}

void Animation::SetPlayAutomatically(bool value) {
    playAutomatically = value;
    // Stops only what OnEnable started and no Advance has moved yet; playback that the game asked
    // for goes on.
    if (!value && hasJustStartedItself) Stop();
}

bool Animation::Play() {
    if (clip) PlayAlone(GetState(clip));
    return clip != nullptr;
}

bool Animation::Play(std::string_view name) {
    const Shared<AnimationState> state = FindStateOrLog(name);
    if (state) PlayAlone(*state);
    return state != nullptr;
}

// Leaves the time of the chosen state alone, so playing a clip that already runs doesn't restart
// it.
void Animation::PlayAlone(AnimationState& chosen) {
    for (const auto& state : states) {
        if (state->enabled && state.get() != &chosen) state->Stop();
    }
    chosen.enabled = true;
    chosen.weight = 1;
    chosen.fadeRate = 0;
    hasJustStartedItself = false;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const Shared<AnimationState> chosen = FindStateOrLog(name);
    if (!chosen) return;
    // Without a positive duration the rate below would have no meaning, and with nothing playing
    // there is nothing to fade from.
    if (seconds <= 0 || !IsPlaying()) return PlayAlone(*chosen);

    // A clip that joins now fades in from 0, while one already playing carries on from its present
    // weight.
    if (!std::exchange(chosen->enabled, true)) chosen->weight = 0;
    for (const auto& state : states) {
        // Each weight reaches its target after the given time. Over 0.4 seconds a clip at 1 gets a
        // rate of -2.5 and a newcomer 2.5, so after 0.1 seconds they stand at 0.75 and 0.25.
        if (state->enabled) state->fadeRate = ((state == chosen ? 1 : 0) - state->weight) / seconds;
    }
    hasJustStartedItself = false;
}

void Animation::Stop() {
    for (const auto& state : states) state->Stop();
    hasJustStartedItself = false;
}

void Animation::Stop(std::string_view name) {
    if (const auto state = FindState(name)) state->Stop();
}

void Animation::Rewind() {
    for (const auto& state : states) state->time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (const auto state = FindState(name)) state->time = 0;
}

// Poses the object at the present times and weights, without moving time or sending events.
void Animation::Sample() {
    for (const auto& state : states) {
        if (state->enabled) GetMixer().Add(state->clip, state->GetClipTime(), state->weight);
    }
    GetMixer().Apply();
}

void Animation::Advance(float seconds) {
    hasJustStartedItself = false;
    if (!IsPlaying()) return;

    List<AnimationEvent> passed;
    for (const auto& state : states) {
        if (!state->enabled) continue;
        state->Advance(seconds, passed);
        state->weight = Mathf::Clamp01(state->weight + state->fadeRate * seconds);
        // Added before the check below, so a clip that ends in this step still gives its last
        // pose.
        GetMixer().Add(state->clip, state->GetClipTime(), state->weight);

        // A step of zero never ends a clip, and ClampForever holds the last pose until something
        // else stops it.
        const bool hasRunOut = seconds > 0 && state->wrapMode != WrapMode::ClampForever && state->IsAtEnd();
        // A weight of 0 alone is not enough: a clip that has just begun to fade in also has it,
        // but with a rate above 0.
        if (hasRunOut || (state->weight == 0 && state->fadeRate <= 0)) state->Stop();
    }
    // Game code runs last, so that whatever it starts is not stopped again.
    GetMixer().Apply();
    Send(passed);
}

bool Animation::IsPlaying() const { return std::ranges::any_of(states, &AnimationState::enabled); }

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(states, [&](const auto& state) { return state->enabled && state->GetName() == name; });
}

const List<Shared<AnimationState>>& Animation::GetStates() {
    // Once built, the list is kept, so clips must be added through GetState or SetClip to get a
    // state.
    if (!states.empty()) return states;
    if (clip && !clips.Contains(clip)) clips.push_back(clip);
    for (const Shared<AnimationClip>& listed : clips) {
        if (listed) states.push_back(MakeState(listed));
    }
    return states;
}

Shared<AnimationState> Animation::FindState(std::string_view name) {
    // When two clips share a name, the first in the list is found.
    const auto found = std::ranges::find(GetStates(), name, &AnimationState::GetName);
    return found == states.end() ? nullptr : *found;
}

Shared<AnimationState> Animation::FindStateOrLog(std::string_view name) {
    Shared<AnimationState> state = FindState(name);
    if (!state) Debug::LogError("{} has no clip {}", GetPath(), name);
    return state;
}

// Unlike Play, which logs and returns false, this throws for an unknown name, since it has no
// state to refer to.
AnimationState& Animation::GetState(std::string_view name) {
    if (const auto state = FindState(name)) return *state;
    throw std::out_of_range(Text::Format("{} has no clip {}", GetPath(), name));
}

AnimationState& Animation::GetState(const Shared<AnimationClip>& wanted) {
    if (!wanted) ThrowDeadReference(typeid(AnimationClip));
    // Compares the clip itself, not its name, so two clips with the same name get separate states.
    const auto found = std::ranges::find(GetStates(), wanted, &AnimationState::clip);
    if (found != states.end()) return **found;
    clips.push_back(wanted);
    // The reference is to the shared state, not to its place in the list, so it outlasts a later
    // growth of the list.
    return *states.emplace_back(MakeState(wanted));
}
