/*
 * Tweens members that are found by name. NamedMemberProperty looks the member up and reads and
 * writes it; the classes built on it add a range, a single axis or a path. ValidateTarget has to
 * succeed before Prepare or Tick, since both go through the accessor that it stores.
 */
#pragma once

#include "tween/properties/property_bases.h"
#include "tween/properties/tween_property_accessor.h"

/// A property that animates a member of type `T` by name. All that name one member are equal, whatever their kind.
template <class T>
class NamedMemberProperty : public TweenProperty {
public:
    const std::string& GetMemberName() const { return memberName; }
    /// The name is looked up when the property joins a tween.
    void SetMemberName(std::string name) { memberName = std::move(name); }

    // More than a test: it binds the property to the target. A copy takes over the old holder and
    // accessor, so it needs its own call before it can work on another target.
    bool ValidateTarget(const TweenTarget& target) override {
        holder = target;
        member = TweenPropertyAccessor::Find<T>(target, memberName);
        return member.has_value();
    }

protected:
    NamedMemberProperty(std::string name, bool relative) : TweenProperty(relative), memberName(std::move(name)) {}

    TweenChannel GetChannel() const override { return {TweenChannel::Kind::Member, 0, memberName}; }
    // A dead target reads as T{} and ignores writes, so a tween that outlives it can still tick.
    // For a live one `member` must be set.
    T Read() const { return holder.IsAlive() ? member->get() : T{}; }
    void Write(const T& value) const {
        if (holder.IsAlive()) member->set(value);
    }

private:
    std::string memberName;
    /// The accessor points into this object.
    TweenTarget holder;
    std::optional<Accessor<T>> member;
};

template <class T>
class NamedValueProperty : public RangeProperty<T, NamedMemberProperty<T>> {
public:
    NamedValueProperty(std::string member, T end, bool relative = false)
        : NamedValueProperty::RangeProperty(end, std::move(member), relative) {}

    // The base depends on T, so its members are found only through `this->`.
    void Prepare() override { this->ComputeChange(this->Read()); }
    void Tick(float time) override { this->Write(this->ValueAt(time)); }

protected:
    Shared<TweenProperty> Copy() const override { return std::make_shared<NamedValueProperty>(*this); }
};

using NamedFloatProperty = NamedValueProperty<float>;
/// Rounds halves to the even neighbour.
using NamedIntProperty = NamedValueProperty<int>;
using NamedColorProperty = NamedValueProperty<Color>;
using NamedVector2Property = NamedValueProperty<Vector2>;
using NamedVector3Property = NamedValueProperty<Vector3>;
using NamedVector4Property = NamedValueProperty<Vector4>;

/// Moves one component of a vector, and leaves the other two to whoever else writes them.
template <int axis>
class NamedAxisProperty : public RangeProperty<float, NamedMemberProperty<Vector3>> {
public:
    NamedAxisProperty(std::string member, float end, bool relative = false)
        : RangeProperty(end, std::move(member), relative) {}

    // With the component at 4 and an end of 10, the change is 6, or 10 if the end is an offset.
    void Prepare() override { ComputeChange(Read()[axis]); }
    void Tick(float time) override {
        // Read afresh on each tick, not kept from Prepare, so that changes made to the other
        // components in between survive: moving y to 5 turns (1, 2, 3) into (1, 5, 3).
        Vector3 value = Read();
        value[axis] = ValueAt(time);
        Write(value);
    }

protected:
    Shared<TweenProperty> Copy() const override { return std::make_shared<NamedAxisProperty>(*this); }
};

using NamedVector3XProperty = NamedAxisProperty<0>;
using NamedVector3YProperty = NamedAxisProperty<1>;
using NamedVector3ZProperty = NamedAxisProperty<2>;

class NamedVector3PathProperty : public PathProperty<NamedMemberProperty<Vector3>> {
public:
    NamedVector3PathProperty(std::string member, Shared<TweenSpline> path, bool relative = false)
        : PathProperty(std::move(path), std::move(member), relative) {}

    // The current value matters only to a relative path that runs forwards, which is shifted by
    // it.
    void Prepare() override { PreparePath(Read()); }
    void Tick(float time) override { Write(PointAt(time)); }

protected:
    Shared<TweenProperty> Copy() const override { return std::make_shared<NamedVector3PathProperty>(*this); }
};
