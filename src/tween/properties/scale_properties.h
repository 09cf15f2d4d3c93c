/*
 * Tweens a transform's local scale to a value or along a spline, writing all three components on
 * each tick.
 */
#pragma once

#include "tween/properties/property_bases.h"

class ScaleProperty : public Vector3PropertyBase {
public:
    /* The space only satisfies the base class: the scale is read and written locally, and the
       channel leaves the space out. */
    explicit ScaleProperty(Vector3 end, bool relative = false) : RangeProperty(end, relative, Space::Self) {}

    /* An offset is added, not multiplied: a scale of 2 with an offset of 3 goes to 5. */
    void Prepare() override { ComputeChange(transform->GetLocalScale()); }
    void Tick(float time) override { transform->SetLocalScale(ValueAt(time)); }

protected:
    TweenChannel GetChannel() const override { return {TweenChannel::Kind::Scale}; }
    Shared<TweenProperty> Copy() const override { return std::make_shared<ScaleProperty>(*this); }
};

class ScalePathProperty : public PathProperty<TransformProperty> {
public:
    explicit ScalePathProperty(Shared<TweenSpline> path, bool relative = false)
        : PathProperty(std::move(path), relative, Space::Self) {}

    /* The spline's points are scales, and a relative path adds them to its offset. */
    void Prepare() override { PreparePath(transform->GetLocalScale()); }
    void Tick(float time) override { transform->SetLocalScale(PointAt(time)); }

protected:
    TweenChannel GetChannel() const override { return {TweenChannel::Kind::Scale}; }
    Shared<TweenProperty> Copy() const override { return std::make_shared<ScalePathProperty>(*this); }
};
