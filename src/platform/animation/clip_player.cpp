#include "platform/animation/clip_player.h"

#include "platform/animation/pose_mixer.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/scene/enabled_list.h"

namespace {

EnabledList<ClipPlayer> players;

}  // namespace

// Defined ahead of the walk that is its only user, and inlined by force there: GCC judges a function that only
// prefetches to have no effect and drops the call.
[[gnu::always_inline]] inline void ClipPlayer::PrefetchOwnedLate() const {
    for (const Shared<AnimationState>& state : states) Object::PrefetchRange(state.get(), state.get() + 1);
    if (mixer) mixer->PrefetchParts();
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::UpdateAll() {
    players.ForEach([](ClipPlayer& player) { RunGuarded(&player, [&] { player.Advance(Time::GetDeltaTime()); }); });
}

void ClipPlayer::OnEnable() { players.Add(*this); }

PoseMixer& ClipPlayer::GetMixer() {
    if (!mixer) mixer = std::make_unique<PoseMixer>(GetTransform());
    return *mixer;
}

void ClipPlayer::Send(const List<AnimationEvent>& events) {
    for (const AnimationEvent& event : events) {
        if (!IsAlive() || event.functionName.empty()) continue;
        if (!GetGameObject().SendMessage(event.functionName, event.argument)) {
            Debug::LogError("{}: no component takes the animation event {}", GetPath(), event.functionName);
        }
    }
}
