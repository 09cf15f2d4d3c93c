/*
 * Gathers the renderers that a fade works on and writes alpha or brightness to them. Awake turns
 * the three lists into targets, filling the lists first when all are empty, and a target remembers
 * the colour that its object has at that moment. Single changes go through Write, which a subclass
 * maps to Apply or Dim. Both cap the value at the target's base alpha, so an object authored half
 * transparent never becomes more solid than that unless its base alpha is raised.
 */
#include "tween/transitions/fade_transition.h"

#include "platform/graphics/sprite.h"
#include "platform/text/text_mesh.h"
#include "tween/transitions/dimming_fade.h"

namespace {

std::string_view ChooseProperty(const Material& material, std::string_view wanted) {
    return material.HasProperty(wanted) ? wanted : Material::colorProperty;
}

Color Darken(Color color, float brightness) { return (color * brightness).WithAlpha(1); }

}  // namespace

// Read uses renderer and kind, and baseAlpha uses color, so the class has to declare these members
// in this order.
FadeTarget::FadeTarget(Renderer& renderer, Kind kind, const std::string& colorProperty)
    : renderer(renderer), kind(kind), color(Read(colorProperty)), baseAlpha(kind == Kind::Text ? 1 : color.a) {
    if (kind == Kind::Material) secondColor = renderer.GetMaterial()->GetColor(DimmingFade::SecondColorProperty);
}

Color FadeTarget::Read(const std::string& colorProperty) const {
    if (kind == Kind::Text) return renderer.As<TextMesh>()->GetColor();
    if (kind == Kind::Sprite) return renderer.As<SpriteRenderer>()->GetColor();
    return FadeTransition::GetMaterialColor(*renderer, colorProperty);
}

void FadeTarget::SetBaseAlpha(float alpha) {
    baseAlpha = alpha;
    // Lowering the base also lowers the remembered alpha, while raising it does not: 0.8 becomes
    // 0.5 under a base of 0.5, but stays 0.8 under a base of 1.
    color.a = std::min(color.a, alpha);
}

void FadeTarget::Apply(const std::string& colorProperty, float alpha) {
    if (!renderer) return;
    // The colour is read afresh, so a tint that other code has set since the last write survives.
    // An alpha of 0.9 with a base of 0.6 gives 0.6.
    color = Read(colorProperty).WithAlpha(std::min(alpha, baseAlpha));
    switch (kind) {
        case Kind::Material: return FadeTransition::SetMaterialColor(*renderer, colorProperty, color);
        case Kind::Text: return renderer.As<TextMesh>()->SetColor(color);
        case Kind::Sprite: return renderer.As<SpriteRenderer>()->SetColor(color);
    }
}

void FadeTarget::Dim(const std::string& colorProperty, float brightness) {
    // Texts become transparent instead. A destroyed renderer also goes this way, and Apply returns
    // at once.
    if (kind != Kind::Material || !renderer) return Apply(colorProperty, brightness);
    // Only the alpha takes the brightness. Red, green and blue stay as first read, so dimming to
    // 0.5 twice gives half the colour, not a quarter.
    color.a = std::min(brightness, baseAlpha);
    for (const Shared<Material>& material : renderer->GetMaterials()) {
        material->SetColor(ChooseProperty(*material, colorProperty), Darken(color, color.a));
        if (!material->HasProperty(DimmingFade::SecondColorProperty)) continue;
        material->SetColor(DimmingFade::SecondColorProperty, Darken(secondColor, color.a));
    }
}

Color FadeTransition::GetMaterialColor(Renderer& renderer, const std::string& colorProperty) {
    const Shared<Material> material = renderer.GetMaterial();
    return material->GetColor(ChooseProperty(*material, colorProperty));
}

void FadeTransition::SetMaterialColor(Renderer& renderer, const std::string& colorProperty, Color color) {
    for (const Shared<Material>& material : renderer.GetMaterials()) {
        material->SetColor(ChooseProperty(*material, colorProperty), color);
    }
}

void FadeTransition::Describe(Schema& schema) {
    TimedTransition::Describe(schema);
    schema.Field("duration", duration);
    schema.Field("colorProperty", colorProperty);
    schema.Field("curve", curve).Required();
    schema.Field("renderers", renderers);
    schema.Field("texts", texts);
    schema.Field("sprites", sprites);
    schema.Method("FindRenderers", &FadeTransition::FindRenderers);
}

void FadeTransition::Awake() {
    if (renderers.empty() && texts.empty() && sprites.empty()) FindRenderers();
    for (const auto* listed : {&renderers, &texts, &sprites}) {
        for (const Ref<Renderer>& renderer : *listed) {
            // Unset entries are skipped, so a target's index can be lower than its place in the
            // lists.
            if (renderer) AddTarget(*renderer);
        }
    }
    // It may have been hidden before it had any targets.
    if (state == State::Hidden || state == State::Showing) SetProgress(0);
    // The start mode may hide the object in this call, and that reaches only the targets added
    // above.
    TimedTransition::Awake();
}

// An object that other code has switched off counts as not visible, whatever the state says.
bool FadeTransition::IsVisible() const { return TimedTransition::IsVisible() && GetGameObject().IsActiveSelf(); }

FadeTarget::Kind FadeTransition::KindOf(const Renderer& renderer) const {
    if (dynamic_cast<const TextMesh*>(&renderer)) return FadeTarget::Kind::Text;
    return dynamic_cast<const SpriteRenderer*>(&renderer) ? FadeTarget::Kind::Sprite : FadeTarget::Kind::Material;
}

// KindOf is virtual, so the filter and the order follow the subclass: a DimmingFade tests a
// sprite's material and sorts it among the renderers.
List<Ref<Renderer>> FadeTransition::Collect(const GameObject& root) const {
    List<Ref<Renderer>> found = root.GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    // With both a main and a tint colour, and not the one asked for, there is no telling which to fade.
    found.RemoveIf([this](const Ref<Renderer>& renderer) {
        if (KindOf(*renderer) != FadeTarget::Kind::Material) return false;
        const Shared<Material> material = renderer->GetSharedMaterial();
        return !material->HasProperty(colorProperty) && material->HasProperty(ShaderNames::tintColor);
    });
    // Sorts by the order of the enum: Material, Text, Sprite. The stable sort keeps the order of
    // the search within a kind.
    std::ranges::stable_sort(found, {}, [this](const Ref<Renderer>& renderer) { return KindOf(*renderer); });
    return found;
}

void FadeTransition::FindRenderers() {
    // Emptied first, so that a second call lists nothing twice. Targets that already exist are not
    // touched.
    renderers = texts = sprites = {};
    for (const Ref<Renderer>& renderer : Collect(GetGameObject())) {
        const FadeTarget::Kind kind = KindOf(*renderer);
        (kind == FadeTarget::Kind::Text     ? texts
         : kind == FadeTarget::Kind::Sprite ? sprites
                                            : renderers)
            .push_back(renderer);
    }
}

// Except for a text, the alpha that the object has now becomes its base alpha, so add it before it
// is faded. Duplicates are not checked here.
void FadeTransition::AddTarget(Renderer& renderer) { targets.emplace_back(renderer, KindOf(renderer), colorProperty); }

int FadeTransition::IndexOf(const Renderer& renderer) const {
    for (int i = 0; i < targets.Count(); ++i) {
        if (targets[i].GetRenderer().Get() == &renderer) return i;
    }
    return -1;
}

bool FadeTransition::ContainsRenderer(const Renderer& renderer) const { return IndexOf(renderer) >= 0; }

void FadeTransition::SetTargetBaseAlpha(int index, float alpha) {
    // HasIndex also turns away the -1 that IndexOf gives for an unknown renderer.
    if (targets.HasIndex(index)) targets[index].SetBaseAlpha(alpha);
}

void FadeTransition::SetRendererBaseAlpha(const Renderer& renderer, float alpha) {
    SetTargetBaseAlpha(IndexOf(renderer), alpha);
}

void FadeTransition::SetTextBaseAlpha(const TextMesh& text, float alpha) { SetRendererBaseAlpha(text, alpha); }

void FadeTransition::SetRendererAlpha(const Renderer& renderer, Color color, std::optional<float> baseAlpha) {
    const int index = IndexOf(renderer);
    if (index < 0) return;
    // The new base comes first because Write is capped by it: a base of 0.5 with a colour alpha of
    // 0.8 writes 0.5.
    if (baseAlpha) targets[index].SetBaseAlpha(*baseAlpha);
    Write(targets[index], color.a);
}

void FadeTransition::SetTextAlpha(const TextMesh& text, Color color, std::optional<float> baseAlpha) {
    SetRendererAlpha(text, color, baseAlpha);
}
