#include "effects/lighting/light_direction_publishers.h"

#include "platform/graphics/shader.h"

VELTRANE_COMPONENT(LightDirectionPublisher);
VELTRANE_COMPONENT(KeywordLightPublisher);

namespace {

void PublishBackward(const Transform& transform, std::string_view property) {
    const Vector3 backward = transform.GetRotation() * Vector3::back;
    Shader::GetGlobals().SetVector(property, {backward.x, backward.y, backward.z, 0});
}

}  // namespace

void LightDirectionPublisher::Publish() const { PublishBackward(GetTransform(), property); }

void KeywordLightPublisher::Describe(Schema& schema) { schema.Field("keywordOn", keywordOn); }

void KeywordLightPublisher::Publish() const {
    PublishBackward(GetTransform(), property);
    ShaderProperties& globals = Shader::GetGlobals();
    if (keywordOn != globals.IsKeywordEnabled(keyword))
        keywordOn ? globals.EnableKeyword(keyword) : globals.DisableKeyword(keyword);
}
