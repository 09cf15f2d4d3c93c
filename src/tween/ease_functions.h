#pragma once

enum class EaseType {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    Punch,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The value at `time` of a move from `start` by `change` that takes `duration`.
using EaseFunction = float(float time, float start, float change, float duration);

namespace EaseFunctions {

/// Linear for an unknown type.
EaseFunction* ForType(EaseType type);

EaseFunction Linear;
EaseFunction SineIn, SineOut, SineInOut;
EaseFunction QuadraticIn, QuadraticOut, QuadraticInOut;
EaseFunction CubicIn, CubicOut, CubicInOut;
EaseFunction QuarticIn, QuarticOut, QuarticInOut;
EaseFunction QuinticIn, QuinticOut, QuinticInOut;
EaseFunction ExponentialIn, ExponentialOut, ExponentialInOut;
EaseFunction CircularIn, CircularOut, CircularInOut;
EaseFunction ElasticIn, ElasticOut, ElasticInOut;
EaseFunction BackIn, BackOut, BackInOut;
EaseFunction BounceIn, BounceOut, BounceInOut;
/// Swings around 0 and dies away, whatever `start` is.
EaseFunction Punch;

}  // namespace EaseFunctions
