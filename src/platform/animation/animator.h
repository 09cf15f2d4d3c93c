#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_player.h"

/// Plays clips by the rules of a controller. Disabling the component holds it. Once its object has been switched off,
/// it starts afresh in the first state, with no parameter set.
class Animator : public ClipPlayer {
public:
    void Describe(Schema& schema) override;

    /// False while the object is inactive, when Play and the setters do nothing.
    bool IsInitialized() const;

    /// Jumps to a state, unless it is in the middle of that one. An unknown name is logged as an error.
    void Play(std::string_view stateName);
    /// Holds everything until the next Play.
    void Stop();
    AnimatorStateInfo GetCurrentState();

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    /// While the object is inactive, as in a script's OnDisable, these give the last values.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    float speed = 1;

protected:
    void OnDeactivated() override { needsReset = true; }
    void Advance(float seconds) override;

private:
    struct Playback {
        std::string_view name;
        const AnimatorController::State* state;
        AnimationState progress;
        /// In clip lengths since the state was entered, now and before the last advance.
        float played = 0;
        float playedBefore = 0;
    };

    /// Carries out a reset that is due; false while not initialised.
    bool Prepare();
    void Enter(std::string_view stateName, bool mayFade);
    void TakeTransition();
    bool IsOpen(const AnimatorController::Transition& transition) const;
    void Move(Playback& playback, float seconds, List<AnimationEvent>& passed) const;
    void Pose();

    Shared<AnimatorController> controller;

    OrderedMap<std::string, float> parameters;
    std::optional<Playback> current;
    std::optional<Playback> fadingOut;
    float fadeElapsed = 0;
    bool needsReset = true;
    bool isStopped = false;
};
