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

    /// Asks the cache for the mixer, some turns ahead of the walk that advances the players.
    [[gnu::always_inline]] void PrefetchOwned() const {
        if (mixer) Object::PrefetchLines(mixer.get(), 2);
    }

protected:
    void OnEnable() override;

    virtual void Advance(float seconds) = 0;
    PoseMixer& GetMixer();
    /// An event that no component takes is logged as an error.
    void Send(const List<AnimationEvent>& events);

private:
    std::unique_ptr<PoseMixer> mixer;
};
