#pragma once

#include "tween/tween.h"

/// What a property writes to. Two properties on one channel would fight, so they count as equal.
struct TweenChannel {
    enum class Kind { Position, EulerAngles, Rotation, Scale, Shake, MaterialColor, Member };

    Kind kind;
    /// World or local, or what is shaken.
    int variant = 0;
    std::string_view name = {};

    bool operator==(const TweenChannel&) const = default;
};

/// One animated quantity of a tween's target. It belongs to one tween for good; a second tween takes a clone.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;

    bool operator==(const TweenProperty& other) const { return GetChannel() == other.GetChannel(); }

    /// Takes hold of the target, or says that it cannot animate it.
    virtual bool ValidateTarget(const TweenTarget& /*target*/) { return true; }
    virtual void Init(Tween& tween);
    /// Reads the start values from the target.
    virtual void Prepare() = 0;
    /// Writes the value for a time between 0 and the tween's duration.
    virtual void Tick(float time) = 0;
    /// The tween lets go of the property, which may live on in a configuration.
    void Detach() { owner = nullptr; }

    void SetEaseType(EaseType type) { ease = EaseFunctions::ForType(type); }
    bool IsInUse() const { return isInUse; }
    /// A copy that belongs to no tween and has no ease of its own.
    Shared<TweenProperty> Clone() const;

protected:
    explicit TweenProperty(bool relative = false) : isRelative(relative) {}

    virtual TweenChannel GetChannel() const = 0;
    virtual Shared<TweenProperty> Copy() const = 0;

    float Ease(float time, float start = 0, float change = 1) const {
        return ease(time, start, change, owner->GetDuration());
    }
    /// From-tweens mostly ignore the relative flag.
    bool IsOffset() const { return isRelative && !owner->IsFrom(); }

    Tween* owner = nullptr;
    bool isRelative;

private:
    bool isInUse = false;
    EaseFunction* ease = nullptr;
};
