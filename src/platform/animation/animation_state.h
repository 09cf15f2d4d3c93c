#pragma once

#include "platform/animation/animation_clip.h"

/// How far one clip has played on one object.
class AnimationState {
public:
    explicit AnimationState(Shared<AnimationClip> clip) : wrapMode(clip->wrapMode), clip(std::move(clip)) {}

    const Shared<AnimationClip>& GetClip() const { return clip; }
    const std::string& GetName() const { return clip->GetName(); }
    float GetLength() const { return clip->GetLength(); }

    /// In clip lengths.
    float GetNormalizedTime() const { return GetLength() > 0 ? time / GetLength() : 1; }
    void SetNormalizedTime(float value) { time = value * GetLength(); }
    /// In clip lengths a second.
    float GetNormalizedSpeed() const { return GetLength() > 0 ? speed / GetLength() : 0; }
    void SetNormalizedSpeed(float value) { speed = value * GetLength(); }

    /// Seconds. It keeps counting when the clip repeats, for an hour or so, and then drops whole cycles to keep its
    /// precision. Setting it passes no events.
    float time = 0;
    /// May be 0 or negative.
    float speed = 1;
    /// Whether the clip is playing.
    bool enabled = false;
    WrapMode wrapMode;

private:
    friend class Animation;
    friend class Animator;

    /// Moves by `seconds` times the speed and appends the events on the way.
    void Advance(float seconds, List<AnimationEvent>& passed);
    void CollectEvents(float from, float to, List<AnimationEvent>& passed) const;
    /// `at`, a time of a repeating clip far from 0, brought near it by whole cycles, as the time reached.
    float DropCycles(float at);
    /// The time within the clip.
    float GetClipTime() const;
    bool IsRepeating() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    /// A clip that does not repeat has run out, in the direction it plays.
    bool IsAtEnd() const;
    void Stop();

    Shared<AnimationClip> clip;
    float weight = 1;
    /// Weight gained in a second.
    float fadeRate = 0;
    /// Where the last advance ended: events at that very time have been sent.
    std::optional<float> reachedTime;
};
