#pragma once

#include "platform/scripting.h"

class Animation;
class AnimationClip;

/// Plays the clip of the Animation beside it after a delay, and reports its start and end.
class AnimationSequencer : public Script {
public:
    /// Both need `sendEvents`. The end is timed without the random part of the speed.
    Event<> OnStarted;
    Event<> OnFinished;

    void Describe(Schema& schema) override;

    void Play();
    /// Raises nothing.
    void Stop();
    /// Also cuts the delay short.
    void ScaleSpeed(float factor);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetAllStates(float stateSpeed) const;
    void OnSequenceEnd() { OnFinished.Raise(); }

    float startDelay = 0;
    float speed = 1;
    float randomSpeedRange = 0;
    /// When off, the delay runs only while the level does.
    bool ignoreLevelState = true;
    bool sendEvents = false;
    bool allowScale = true;
    bool playOnStart = true;
    /// One of them, picked at random, replaces the default clip.
    List<Shared<AnimationClip>> clips;

    Ref<Animation> animation;
    float delayLeft = 0;
};
