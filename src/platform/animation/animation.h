#pragma once

#include "platform/animation/clip_player.h"

/// Plays clips by name on its object and those below. Switching the object off stops them all; disabling the component
/// only holds them. Everything here also works on an inactive object.
class Animation : public ClipPlayer {
public:
    void Describe(Schema& schema) override;

    /// The default clip; may be null.
    const Shared<AnimationClip>& GetClip() const { return clip; }
    void SetClip(Shared<AnimationClip> value);
    /// Whether the default clip starts when the component is enabled. Switching it off before that clip has moved, as
    /// in a script's Awake, takes the start back.
    void SetPlayAutomatically(bool value);

    /// Stops the other clips, and goes on from the state's time: a clip that is playing does not restart.
    /// False without a default clip.
    bool Play();
    /// Logs an error and gives false for an unknown name.
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Stopping rewinds, and leaves the pose as it is.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Poses the object from the playing clips now.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Null for an unknown name.
    Shared<AnimationState> FindState(std::string_view name);
    /// Throws for an unknown name.
    AnimationState& GetState(std::string_view name);
    /// Adds the clip if the component does not have it yet. Throws for null.
    AnimationState& GetState(const Shared<AnimationClip>& wanted);
    const List<Shared<AnimationState>>& GetStates();

protected:
    void OnEnable() override;
    void OnDeactivated() override { Stop(); }
    void Advance(float seconds) override;

private:
    void PlayAlone(AnimationState& chosen);
    Shared<AnimationState> FindStateOrLog(std::string_view name);

    Shared<AnimationClip> clip;
    List<Shared<AnimationClip>> clips;
    bool playAutomatically = true;

    bool hasJustStartedItself = false;
};
