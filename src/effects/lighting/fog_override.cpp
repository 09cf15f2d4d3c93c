/*
 * Swaps global render settings in Apply and puts them back in Restore, around one camera's
 * drawing. The calls must come in pairs: a second Apply without a Restore would save the
 * overriding values as if they were the scene's. The ambient flag must also stay the same between
 * the two.
 */
#include "effects/lighting/fog_override.h"

#include "foundation/game_config.h"
#include "platform/graphics/shader.h"

VELTRANE_COMPONENT(FogOverride);

void FogOverride::Describe(Schema& schema) {
    schema.Field("enableFog", enableFog);
    schema.Field("overrideAmbient", overrideAmbient);
}

void FogOverride::Apply() {
    savedFog = std::exchange(RenderSettings::fog, enableFog);
    if (!overrideAmbient) return;
    savedAmbientLight = RenderSettings::ambientLight;
    savedAmbientMode = RenderSettings::ambientMode;
    // Without a game config the ambient light and mode stay as they are, but the keyword is still
    // switched on.
    if (GameConfig::Exists()) {
        RenderSettings::ambientLight = GameConfig::GetInstance().ambientColour;
        RenderSettings::ambientMode = AmbientMode::Flat;
    }
    Shader::EnableKeyword(flatAmbientKeyword);
}

void FogOverride::Restore() {
    RenderSettings::fog = savedFog;
    if (!overrideAmbient) return;
    RenderSettings::ambientMode = savedAmbientMode;
    RenderSettings::ambientLight = savedAmbientLight;
    Shader::DisableKeyword(flatAmbientKeyword);
}
