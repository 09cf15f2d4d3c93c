/*
 * Turns each chained call into one property object at the end of the configuration's list, then
 * returns the configuration so that the chain can go on. Calls add up rather than replace each
 * other: two Position calls leave two properties until ClearProperties empties the list. World and
 * local variants create the same class and differ only in the Space they pass.
 */
#include "tween/tween_config.h"

#include "tween/properties/color_properties.h"
#include "tween/properties/named_properties.h"
#include "tween/properties/position_properties.h"
#include "tween/properties/rotation_properties.h"
#include "tween/properties/scale_properties.h"
#include "tween/properties/shake_property.h"
#include "tween/tween_updater.h"

// The ease is copied once, here, so a later SetEaseType replaces it for this configuration alone.
TweenConfig::TweenConfig() : easeType(TweenUpdater::DefaultEaseType) {}

// The other methods also end up here, through Add, so the list keeps the order of the calls.
TweenConfig& TweenConfig::AddProperty(Shared<TweenProperty> property) {
    properties.push_back(std::move(property));
    return *this;
}

// With a relative end, an object at x = 3 and an end of x = 2 heads for 5 rather than 2.
TweenConfig& TweenConfig::Position(Vector3 end, bool relative) {
    return Add<PositionProperty>(end, relative, Space::World);
}

TweenConfig& TweenConfig::LocalPosition(Vector3 end, bool relative) {
    return Add<PositionProperty>(end, relative, Space::Self);
}

// Passes on the pointer, not a copy of the spline. The path is always in world space, and the look
// target is handed over whatever the orientation is.
TweenConfig& TweenConfig::PositionPath(Shared<TweenSpline> path, bool relative, PathOrientation orientation,
                                       Ref<Transform> lookTarget) {
    return Add<PositionPathProperty>(path, relative, Space::World, orientation, lookTarget);
}

TweenConfig& TweenConfig::EulerAngles(Vector3 end, bool relative) {
    return Add<EulerAnglesProperty>(end, relative, Space::World);
}

TweenConfig& TweenConfig::LocalEulerAngles(Vector3 end, bool relative) {
    return Add<EulerAnglesProperty>(end, relative, Space::Self);
}

TweenConfig& TweenConfig::RotationAngles(Vector3 end, bool relative) {
    return Add<RotationAnglesProperty>(end, relative, Space::World);
}

TweenConfig& TweenConfig::LocalRotationAngles(Vector3 end, bool relative) {
    return Add<RotationAnglesProperty>(end, relative, Space::Self);
}

TweenConfig& TweenConfig::Rotation(Quaternion end, bool relative) {
    return Add<RotationProperty>(end, relative, Space::World);
}

TweenConfig& TweenConfig::LocalRotation(Quaternion end, bool relative) {
    return Add<RotationProperty>(end, relative, Space::Self);
}

TweenConfig& TweenConfig::Scale(Vector3 end, bool relative) { return Add<ScaleProperty>(end, relative); }

TweenConfig& TweenConfig::ScalePath(Shared<TweenSpline> path, bool relative) {
    return Add<ScalePathProperty>(path, relative);
}

// One property carries all the flags: Position | Scale arrives as 1 | 2 = 3. The choice of space
// applies to that whole property.
TweenConfig& TweenConfig::Shake(Vector3 amount, ShakeType type, int frameInterval, bool local) {
    return Add<ShakeProperty>(amount, type, frameInterval, local ? Space::Self : Space::World);
}

// The name comes first in the property's constructor, the reverse of the order here.
TweenConfig& TweenConfig::MaterialColor(Color end, std::string colorName, bool relative) {
    return Add<MaterialColorProperty>(colorName, end, relative);
}

// The configuration knows no target yet, so the member name cannot be checked at this point.
TweenConfig& TweenConfig::ColorProperty(std::string member, Color end, bool relative) {
    return Add<NamedColorProperty>(member, end, relative);
}

TweenConfig& TweenConfig::FloatProperty(std::string member, float end, bool relative) {
    return Add<NamedFloatProperty>(member, end, relative);
}

// The end is a whole number from the call onward: 2.7 arrives as 2.
TweenConfig& TweenConfig::IntProperty(std::string member, int end, bool relative) {
    return Add<NamedIntProperty>(member, end, relative);
}

TweenConfig& TweenConfig::Vector2Property(std::string member, Vector2 end, bool relative) {
    return Add<NamedVector2Property>(member, end, relative);
}

TweenConfig& TweenConfig::Vector3Property(std::string member, Vector3 end, bool relative) {
    return Add<NamedVector3Property>(member, end, relative);
}

TweenConfig& TweenConfig::Vector4Property(std::string member, Vector4 end, bool relative) {
    return Add<NamedVector4Property>(member, end, relative);
}

TweenConfig& TweenConfig::Vector3PathProperty(std::string member, Shared<TweenSpline> path, bool relative) {
    return Add<NamedVector3PathProperty>(member, path, relative);
}

// The property receives a number for X alone. Calling the X and Y variants for one member adds two
// separate properties.
TweenConfig& TweenConfig::Vector3XProperty(std::string member, float end, bool relative) {
    return Add<NamedVector3XProperty>(member, end, relative);
}

TweenConfig& TweenConfig::Vector3YProperty(std::string member, float end, bool relative) {
    return Add<NamedVector3YProperty>(member, end, relative);
}

TweenConfig& TweenConfig::Vector3ZProperty(std::string member, float end, bool relative) {
    return Add<NamedVector3ZProperty>(member, end, relative);
}
