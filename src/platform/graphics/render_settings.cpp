#include "platform/graphics/render_settings.h"

VELTRANE_COMPONENT(SceneLighting);

namespace {

/// The last one is in force.
List<Ref<SceneLighting>> lightings;

}  // namespace

void SceneLighting::Describe(Schema& schema) {
    schema.Field("fog", values.fog);
    schema.Field("fogColor", values.fogColor);
    schema.Field("fogStartDistance", values.fogStartDistance);
    schema.Field("fogEndDistance", values.fogEndDistance);
    schema.Field("ambientMode", values.ambientMode);
    schema.Field("ambientLight", values.ambientLight);
}

void SceneLighting::OnEnable() {
    lightings.push_back(this);
    values.Apply();
}

void SceneLighting::OnDisable() {
    const bool wasInForce = lightings.IndexOf(this) == lightings.Count() - 1;
    lightings.Remove(this);
    if (wasInForce) (lightings.empty() ? Values() : lightings.back()->values).Apply();
}

void SceneLighting::Values::Apply() const {
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::ambientMode = ambientMode;
    RenderSettings::ambientLight = ambientLight;
}
