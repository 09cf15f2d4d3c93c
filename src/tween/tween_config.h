#pragma once

#include "foundation/names.h"
#include "tween/ease_functions.h"
#include "tween/timeline_config.h"

class TweenProperty;
class TweenSpline;

/// Which way an object faces while it follows a path.
enum class PathOrientation { None, AlongPath, LookAtTarget };

/// Flags; combine them with `|`.
enum class ShakeType { Position = 1, Scale = 2, EulerAngles = 4 };

constexpr ShakeType operator|(ShakeType a, ShakeType b) { return ShakeType(static_cast<int>(a) | static_cast<int>(b)); }

/// Describes a tween through chained calls. One configuration can start any number of tweens.
/// A `relative` end is an offset from the value that the target has when the tween starts.
class TweenConfig : public TimelineConfig<TweenConfig> {
public:
    TweenConfig();

    TweenConfig& SetDelay(float seconds) { return Set(delay, seconds); }
    /// Whole numbers only; set other factors on the tween.
    TweenConfig& SetTimeScale(int scale) { return Set(timeScale, scale); }
    TweenConfig& SetEaseType(EaseType type) { return Set(easeType, type); }
    TweenConfig& StartPaused() { return Set(startsPaused, true); }
    TweenConfig& SetFrom() { return Set(isFrom, true); }
    TweenConfig& SetTo() { return Set(isFrom, false); }
    TweenConfig& AddProperty(Shared<TweenProperty> property);
    TweenConfig& ClearProperties() { return Set(properties, {}); }

    // For a Transform.
    TweenConfig& Position(Vector3 end, bool relative = false);
    TweenConfig& LocalPosition(Vector3 end, bool relative = false);
    TweenConfig& PositionPath(Shared<TweenSpline> path, bool relative = false,
                              PathOrientation orientation = PathOrientation::None, Ref<Transform> lookTarget = {});
    /// Starts from angles in 0..360, so it may turn the long way.
    TweenConfig& EulerAngles(Vector3 end, bool relative = false);
    TweenConfig& LocalEulerAngles(Vector3 end, bool relative = false);
    /// Turns each angle the short way.
    TweenConfig& RotationAngles(Vector3 end, bool relative = false);
    TweenConfig& LocalRotationAngles(Vector3 end, bool relative = false);
    TweenConfig& Rotation(Quaternion end, bool relative = false);
    TweenConfig& LocalRotation(Quaternion end, bool relative = false);
    TweenConfig& Scale(Vector3 end, bool relative = false);
    TweenConfig& Scale(float end, bool relative = false) { return Scale(Vector3::one * end, relative); }
    TweenConfig& ScalePath(Shared<TweenSpline> path, bool relative = false);
    TweenConfig& Shake(Vector3 amount, ShakeType type = ShakeType::Position, int frameInterval = 1, bool local = false);

    /// For a Material, or for a Renderer or its object or transform.
    TweenConfig& MaterialColor(Color end, std::string colorName = ShaderNames::color, bool relative = false);

    // For a field or property that the target lists in its Describe.
    TweenConfig& ColorProperty(std::string member, Color end, bool relative = false);
    TweenConfig& FloatProperty(std::string member, float end, bool relative = false);
    TweenConfig& IntProperty(std::string member, int end, bool relative = false);
    TweenConfig& Vector2Property(std::string member, Vector2 end, bool relative = false);
    TweenConfig& Vector3Property(std::string member, Vector3 end, bool relative = false);
    TweenConfig& Vector4Property(std::string member, Vector4 end, bool relative = false);
    TweenConfig& Vector3PathProperty(std::string member, Shared<TweenSpline> path, bool relative = false);
    TweenConfig& Vector3XProperty(std::string member, float end, bool relative = false);
    TweenConfig& Vector3YProperty(std::string member, float end, bool relative = false);
    TweenConfig& Vector3ZProperty(std::string member, float end, bool relative = false);

private:
    friend class Tween;

    template <class Property, class... Args>
    TweenConfig& Add(Args... arguments) {
        return AddProperty(std::make_shared<Property>(std::move(arguments)...));
    }

    List<Shared<TweenProperty>> properties;
    float delay = 0;
    int timeScale = 1;
    EaseType easeType;
    bool startsPaused = false;
    bool isFrom = false;
};
