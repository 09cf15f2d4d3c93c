#pragma once

#include <initializer_list>
#include <memory>

#include "platform/core/list.h"

/// What happens beyond the end of a curve or clip.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

/// Tangents are slopes; an infinite one holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A Hermite curve. Without keys it is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    /// Returns the key's index, or -1 when there already is one at that time.
    int AddKey(const Keyframe& key);
    /// Gives the new key and its neighbours smooth tangents.
    int AddKey(float time, float value);
    /// Sorted by time.
    const List<Keyframe>& GetKeys() const { return keys ? *keys : noKeys; }
    bool IsEmpty() const { return !keys || keys->empty(); }
    /// The time of the last key, or 0.
    float GetEndTime() const { return IsEmpty() ? 0 : keys->back().time; }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    static inline const List<Keyframe> noKeys;

    List<Keyframe>& EditKeys();

    /// Copies share their keys until one of them adds a key: the thousands of copies of a prefab's curve that a frame
    /// evaluates then read the same few bytes, where keys of their own would each be a line somewhere in the heap.
    /// Null while there are none.
    std::shared_ptr<List<Keyframe>> keys;
};
