#pragma once

#include "tween/transitions/show_hide_transition.h"

class Animation;
class AnimationClip;

/// Plays one clip to show and another to hide. It starts hidden, and ignores Show while any clip is playing.
class AnimationPlayer : public ShowHideTransition {
public:
    AnimationPlayer() : ShowHideTransition(State::Hidden) {}

    void Describe(Schema& schema) override;
    void Show(bool show) override;
    void ShowImmediate(bool show) override;
    /// Makes the clip that is playing go on at `playbackSpeed`, in the direction it has.
    void ApplyPlaybackSpeed();

    // The end steps. Without `timedEnd` an event in the clip must call one of them.
    void OnShowEnd();
    void OnHideEnd();
    void OnAnimationEnd();

private:
    void PlayClip(const Shared<AnimationClip>& clip, float speed, void (AnimationPlayer::*endStep)());
    void StopClip(const Shared<AnimationClip>& clip);

    Ref<Animation> animation;
    Shared<AnimationClip> showClip;
    Shared<AnimationClip> hideClip;
    /// A negative speed plays the clip from its end.
    float showSpeed = 0;
    float hideSpeed = 0;
    float playbackSpeed = 0;
    bool timedEnd = false;
};
