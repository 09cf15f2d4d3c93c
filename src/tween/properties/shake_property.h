#pragma once

#include "tween/properties/property_bases.h"
#include "tween/tween_config.h"

/// Random offsets that die away with the eased time and leave the transform as it was.
class ShakeProperty : public TransformProperty {
public:
    /// With a `frameInterval` of 3 only every third tick moves the transform.
    explicit ShakeProperty(Vector3 amount, ShakeType type = ShakeType::Position, int frameInterval = 1,
                           Space space = Space::World)
        : TransformProperty(true, space), amount(amount), type(type), frameInterval(frameInterval) {}

    void Prepare() override;
    void Tick(float time) override;

protected:
    TweenChannel GetChannel() const override { return {TweenChannel::Kind::Shake, static_cast<int>(type)}; }
    Shared<TweenProperty> Copy() const override { return std::make_shared<ShakeProperty>(*this); }

private:
    bool Shakes(ShakeType flag) const { return (type | flag) == type; }
    Vector3 RandomOffset(float strength) const;

    Vector3 amount;
    ShakeType type;
    int frameInterval;
    int frameCount = 0;
    Vector3 restPosition;
    Vector3 restAngles;
    Vector3 restScale;
};
