#pragma once

#include "platform/animation/animation_state.h"

class PoseMixer;

/// What Animation and Animator share: a step in every frame while enabled, and the means to pose the object.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    /// Once a frame, on scaled time.
    static void UpdateAll();

    /// Asks the cache for the mixer and the list of states, some turns ahead of the walk that advances the players.
    [[gnu::always_inline]] void PrefetchOwned() const {
        if (mixer) Object::PrefetchLines(mixer.get(), 2);
        if (!states.empty()) Object::PrefetchRange(states.data(), states.data() + states.size());
    }
    /// Then what the step reads first through those, once they should have arrived: the states, and the mixer's
    /// bindings and targets. Even a player at rest reads all its states, to learn that none is playing.
    [[gnu::always_inline]] inline void PrefetchOwnedLate() const;

protected:
    void OnEnable() override;

    virtual void Advance(float seconds) = 0;
    PoseMixer& GetMixer();
    /// An event that no component takes is logged as an error.
    void Send(const List<AnimationEvent>& events);

    /// The states of the clips, for a player that keeps a list of them, made on first use. Kept here so that the walk
    /// can ask for them.
    List<Shared<AnimationState>> states;

private:
    std::unique_ptr<PoseMixer> mixer;
};
