#pragma once

#include "tween/properties/tween_property.h"
#include "tween/splines/tween_spline.h"
#include "tween/tween_math.h"

/// A property of a Transform, in world space or in its parent's.
class TransformProperty : public TweenProperty {
public:
    bool ValidateTarget(const TweenTarget& target) override {
        transform = target.As<Transform>();
        return static_cast<bool>(transform);
    }
    bool IsLocal() const { return space == Space::Self; }

protected:
    TransformProperty(bool relative, Space space) : TweenProperty(relative), space(space) {}

    TweenChannel InSpace(TweenChannel::Kind kind) const { return {kind, IsLocal()}; }

    Vector3 ReadPosition() const { return IsLocal() ? transform->GetLocalPosition() : transform->GetPosition(); }
    Quaternion ReadRotation() const { return IsLocal() ? transform->GetLocalRotation() : transform->GetRotation(); }
    Vector3 ReadAngles() const { return ReadRotation().GetEulerAngles(); }
    void WritePosition(Vector3 value) {
        IsLocal() ? transform->SetLocalPosition(value) : transform->SetPosition(value);
    }
    void WriteRotation(Quaternion value) {
        IsLocal() ? transform->SetLocalRotation(value) : transform->SetRotation(value);
    }
    void WriteAngles(Vector3 value) { WriteRotation(Quaternion::Euler(value)); }

    Ref<Transform> transform;

private:
    Space space;
};

/// Adds to a property class the move between the configured value and the one that the target has.
template <class T, class Base>
class RangeProperty : public Base {
public:
    /// Retargets a running tween. The move starts again from the current value, but the tween's time goes on.
    void ResetWithNewEnd(T end) {
        configuredEnd = end;
        if (this->owner) this->Prepare();
    }

protected:
    template <class... Args>
    explicit RangeProperty(T end, Args... baseArguments) : Base(std::move(baseArguments)...), configuredEnd(end) {}

    void ComputeChange(T current) {
        const bool isFrom = this->owner->IsFrom();
        start = isFrom ? configuredEnd : current;
        change = this->IsOffset() ? configuredEnd : (isFrom ? current : configuredEnd) - start;
    }
    T ValueAt(float time) const {
        if constexpr (std::is_same_v<T, int>) {
            return Mathf::RoundToInt(this->Ease(time, static_cast<float>(start), static_cast<float>(change)));
        } else if constexpr (std::is_same_v<T, float>) {
            return this->Ease(time, start, change);
        } else {
            return TweenMath::Blend(start, change, this->Ease(time));
        }
    }

    T configuredEnd;
    T start{};
    T change{};
};

using Vector3PropertyBase = RangeProperty<Vector3, TransformProperty>;
using ColorPropertyBase = RangeProperty<Color, TweenProperty>;

/// Adds to a property class the move along a spline. A from-tween reverses the spline in place, so tweens that share
/// one must not run in opposite directions at the same time.
template <class Base>
class PathProperty : public Base {
protected:
    template <class... Args>
    explicit PathProperty(Shared<TweenSpline> path, Args... baseArguments)
        : Base(std::move(baseArguments)...), path(std::move(path)) {
        if (!this->path) throw std::invalid_argument("a path property needs a spline");
    }

    void PreparePath(Vector3 current) {
        const bool isFrom = this->owner->IsFrom();
        isFrom ? path->Reverse() : path->RestoreOrder();
        path->BuildPath();
        offset = !this->isRelative ? Vector3::zero : isFrom ? path->EndNode() : current;
    }
    Vector3 PointAt(float time) const { return path->PointAlong(this->Ease(time)) + offset; }

private:
    Shared<TweenSpline> path;
    Vector3 offset;
};
