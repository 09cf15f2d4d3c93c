/*
 * Keeps the enabled lights in one list, which OnEnable and OnDisable maintain and GetMain
 * searches; among equally bright lights the one earliest in it wins.
 */
#include "platform/graphics/light.h"

VELTRANE_COMPONENT(Light);

namespace {

List<Ref<Light>> lights;

}  // namespace

Ref<Light> Light::GetMain() {
    if (lights.empty()) return nullptr;
    return std::ranges::max(lights, {}, [](const Ref<Light>& light) { return light->intensity; });
}

void Light::Describe(Schema& schema) {
    schema.Field("color", color);
    schema.Field("intensity", intensity);
}

void Light::OnEnable() { lights.push_back(this); }
void Light::OnDisable() { lights.Remove(this); }
