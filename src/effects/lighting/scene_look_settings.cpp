/*
 * Exposes the four tuning values as schema fields and does nothing else with them.
 */
#include "effects/lighting/scene_look_settings.h"

VELTRANE_COMPONENT(SceneLookSettings);

void SceneLookSettings::Describe(Schema& schema) {
    schema.Field("settingA", settingA);
    schema.Field("settingB", settingB);
    schema.Field("settingC", settingC);
    schema.Field("settingD", settingD);
}
