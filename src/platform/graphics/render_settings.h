#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

/// Ambient light is the same from every side, or else fades to half on faces that look down.
enum class AmbientMode { Sky = 0, Flat = 3 };

/// The fog and ambient light in force. Fog is linear in the distance from the camera.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor = Color::gray;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline AmbientMode ambientMode = AmbientMode::Flat;
    static inline Color ambientLight = Color::gray;
};

/// Puts a scene's RenderSettings in force when it is enabled, and the earlier ones back when it goes.
class SceneLighting : public Component {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Values {
        bool fog = false;
        Color fogColor = Color::gray;
        float fogStartDistance = 0;
        float fogEndDistance = 300;
        AmbientMode ambientMode = AmbientMode::Flat;
        Color ambientLight = Color::gray;

        void Apply() const;
    };

    Values values;
};
