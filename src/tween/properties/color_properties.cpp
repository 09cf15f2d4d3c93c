/*
 * Finds the material behind a tween's target and blends one of its colours. Init resolves the
 * material before it hands over to the base class; Prepare and Tick do nothing if there is none.
 */
#include "tween/properties/color_properties.h"

#include "platform/graphics/renderer.h"

namespace {

Ref<Renderer> FindRenderer(const TweenTarget& target) {
    if (const auto object = target.As<GameObject>()) return object->GetComponent<Renderer>();
    if (const auto transform = target.As<Transform>()) return transform->GetComponent<Renderer>();
    return target.As<Renderer>();
}

}  // namespace

bool MaterialColorProperty::ValidateTarget(const TweenTarget& target) {
    return target.As<Material>() || target.As<GameObject>() || target.As<Transform>() || target.As<Renderer>();
}

void MaterialColorProperty::Init(Tween& tween) {
    const Ref<Renderer> renderer = FindRenderer(tween.GetTarget());
    // A target that is itself a material has no renderer, so it takes the second branch and is
    // written directly.
    material = renderer ? renderer->GetMaterial() : tween.GetTarget().As<Material>();
    TweenProperty::Init(tween);
}

void MaterialColorProperty::Prepare() {
    if (material) ComputeChange(material->GetColor(colorName));
}

void MaterialColorProperty::Tick(float time) {
    if (material) material->SetColor(colorName, ValueAt(time));
}
