#pragma once

#include "tween/properties/property_bases.h"

/// Blends angles as plain numbers from a start in 0..360, so from 350 to 10 it turns the long way.
class EulerAnglesProperty : public Vector3PropertyBase {
public:
    explicit EulerAnglesProperty(Vector3 end, bool relative = false, Space space = Space::World)
        : RangeProperty(end, relative, space) {}

    void Prepare() override { ComputeChange(ReadAngles()); }
    void Tick(float time) override { WriteAngles(ValueAt(time)); }

protected:
    TweenChannel GetChannel() const override { return InSpace(TweenChannel::Kind::EulerAngles); }
    Shared<TweenProperty> Copy() const override { return std::make_shared<EulerAnglesProperty>(*this); }
};

/// Turns each angle the short way, unless the end is an offset.
class RotationAnglesProperty : public EulerAnglesProperty {
public:
    using EulerAnglesProperty::EulerAnglesProperty;

    void Prepare() override;

protected:
    Shared<TweenProperty> Copy() const override { return std::make_shared<RotationAnglesProperty>(*this); }
};

/// Turns along the shortest arc. Curves that overshoot stop at the ends.
class RotationProperty : public TransformProperty {
public:
    explicit RotationProperty(Quaternion end, bool relative = false, Space space = Space::World)
        : TransformProperty(relative, space), configuredEnd(end) {}

    void Prepare() override;
    void Tick(float time) override { WriteRotation(Quaternion::Slerp(start, end, Ease(time))); }

protected:
    TweenChannel GetChannel() const override { return InSpace(TweenChannel::Kind::Rotation); }
    Shared<TweenProperty> Copy() const override { return std::make_shared<RotationProperty>(*this); }

private:
    Quaternion configuredEnd;
    Quaternion start;
    Quaternion end;
};
