/*
 * Builds a temporary TweenConfig with a single property and hands it to TweenUpdater::To or
 * TweenUpdater::From, whose tween is returned to the caller. The configuration's other settings
 * keep their defaults, among them no delay and a time scale of 1. A tween that needs several
 * properties or other settings calls for a TweenConfig of its own.
 */
#pragma once

#include "tween/tween_updater.h"

/// Shortcuts that start a tween of one property with the default settings.
namespace TweenExtensions {

inline Shared<Tween> PositionTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().Position(end, relative));
}
// The start value travels through the configuration's `end` parameter. The call to From, not the
// configuration built here, gives it its meaning.
inline Shared<Tween> PositionFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().Position(start, relative));
}

inline Shared<Tween> LocalPositionTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().LocalPosition(end, relative));
}
inline Shared<Tween> LocalPositionFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().LocalPosition(start, relative));
}

// Going from 350 to 10 degrees may turn back through 340, because the angles are taken as they
// stand in 0..360.
inline Shared<Tween> EulerAnglesTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().EulerAngles(end, relative));
}
inline Shared<Tween> EulerAnglesFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().EulerAngles(start, relative));
}

inline Shared<Tween> LocalEulerAnglesTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().LocalEulerAngles(end, relative));
}
inline Shared<Tween> LocalEulerAnglesFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().LocalEulerAngles(start, relative));
}

// Going from 350 to 10 degrees turns 20 onward, the short way.
inline Shared<Tween> RotationAnglesTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().RotationAngles(end, relative));
}
inline Shared<Tween> RotationAnglesFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().RotationAngles(start, relative));
}

inline Shared<Tween> LocalRotationAnglesTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().LocalRotationAngles(end, relative));
}
inline Shared<Tween> LocalRotationAnglesFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().LocalRotationAngles(start, relative));
}

inline Shared<Tween> ScaleTo(Transform& target, float duration, Vector3 end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().Scale(end, relative));
}
// One factor serves all three axes: 1.5 becomes (1.5, 1.5, 1.5).
inline Shared<Tween> ScaleTo(Transform& target, float duration, float end, bool relative = false) {
    return TweenUpdater::To(target, duration, TweenConfig().Scale(end, relative));
}
// This takes a vector only, so a uniform start is written as Vector3::one * factor.
inline Shared<Tween> ScaleFrom(Transform& target, float duration, Vector3 start, bool relative = false) {
    return TweenUpdater::From(target, duration, TweenConfig().Scale(start, relative));
}

// The defaults repeat those of TweenConfig::Shake and are passed on explicitly, so a change made
// there does not reach callers of this function. Keep the two in step.
inline Shared<Tween> ShakeTo(Transform& target, float duration, Vector3 amount, ShakeType type = ShakeType::Position,
                             int frameInterval = 1, bool local = false) {
    return TweenUpdater::To(target, duration, TweenConfig().Shake(amount, type, frameInterval, local));
}

// Takes a TweenTarget rather than a Transform, since a color can also be reached through a
// material or a renderer. There is no relative option, so the end is always an absolute color. The
// name is copied into the configuration, so a temporary string will do.
inline Shared<Tween> MaterialColorTo(const TweenTarget& target, float duration, Color end,
                                     const std::string& colorName = ShaderNames::color) {
    return TweenUpdater::To(target, duration, TweenConfig().MaterialColor(end, colorName));
}
inline Shared<Tween> MaterialColorFrom(const TweenTarget& target, float duration, Color start,
                                       const std::string& colorName = ShaderNames::color) {
    return TweenUpdater::From(target, duration, TweenConfig().MaterialColor(start, colorName));
}

}  // namespace TweenExtensions
