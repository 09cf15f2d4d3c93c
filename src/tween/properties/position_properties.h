/*
 * Moves a transform to a position or along a spline, in world or local space. Prepare takes in the
 * current position, and Tick relies on what it worked out.
 */
#pragma once

#include "tween/properties/property_bases.h"
#include "tween/smoothed_values.h"
#include "tween/tween_config.h"

/// The one kind whose from-tween heeds the relative flag: it starts that far from where the object is.
class PositionProperty : public Vector3PropertyBase {
public:
    explicit PositionProperty(Vector3 end, bool relative = false, Space space = Space::World)
        : RangeProperty(end, relative, space) {}

    void Prepare() override;
    void Tick(float time) override { WritePosition(ValueAt(time)); }

protected:
    TweenChannel GetChannel() const override { return InSpace(TweenChannel::Kind::Position); }
    Shared<TweenProperty> Copy() const override { return std::make_shared<PositionProperty>(*this); }
};

// Follows a spline and can turn the transform on the way. `lookTarget` counts only for
// LookAtTarget; if it is empty the rotation is left alone.
class PositionPathProperty : public PathProperty<TransformProperty> {
public:
    explicit PositionPathProperty(Shared<TweenSpline> path, bool relative = false, Space space = Space::World,
                                  PathOrientation orientation = PathOrientation::None, Ref<Transform> lookTarget = {})
        : PathProperty(std::move(path), relative, space), orientation(orientation), lookTarget(lookTarget) {}

    void Prepare() override;
    void Tick(float time) override;

protected:
    // The same channel as a PositionProperty in the same space. The turning is not part of it.
    TweenChannel GetChannel() const override { return InSpace(TweenChannel::Kind::Position); }
    Shared<TweenProperty> Copy() const override { return std::make_shared<PositionPathProperty>(*this); }

private:
    PathOrientation orientation;
    Ref<Transform> lookTarget;
    // Carries the smoothed rotation from tick to tick; Prepare restarts it from the transform's
    // current rotation.
    SmoothedQuaternion heading;
};
