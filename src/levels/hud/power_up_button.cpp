/*
 * Paints the HUD's power-up buttons and finds their group's parts by name. A button's stock
 * display shares its segments' alpha with the button's fade, so both have to agree on it.
 */
#include "levels/hud/power_up_button.h"

#include "effects/materials/material_color.h"
#include "platform/text/text_mesh.h"
#include "tween/transitions/fade_transition.h"

VELTRANE_COMPONENT(PowerUpButton);

void PowerUpButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("pressureMarker", pressureMarker).Required();
    schema.Field("background", background).Required();
    schema.Field("icon", icon).Required();
    schema.Field("segments", segments).Required();
}

void PowerUpButton::SetColours(Color iconColour, Color backgroundColour) {
    MaterialColor::SetKeepAlpha(*icon->GetMaterial(), iconColour);
    MaterialColor::SetKeepAlpha(*background->GetMaterial(), backgroundColour);
}

void PowerUpButton::ShowStock(int count, const Shared<Material>& full, const Shared<Material>& empty) {
    FadeTransition& fade = *transition.As<FadeTransition>();
    // With three segments and a count of 2, children 0 and 1 are full and child 2 is empty.
    for (int i = 0; i < segments->GetChildCount(); ++i) {
        Renderer& segment = *segments->GetChild(i).GetComponent<Renderer>();
        const Shared<Material>& material = i < count ? full : empty;
        const Color colour = material->GetColor();
        segment.SetMaterial(material);
        // An alpha of 0.8 with the fade's curve at 0.5 is drawn as 0.4. The fade is given 0.8 as
        // the base, so that its next step does not scale an already scaled value.
        segment.GetMaterial()->SetColor(colour.WithAlpha(colour.a * fade.GetCurveValue()));
        fade.SetRendererBaseAlpha(segment, colour.a);
    }
}

void PowerUpButtonGroup::Describe(Schema& schema) { schema.Field("root", root).Required(); }

// `root` must be set first, and the names must match the content.
void PowerUpButtonGroup::FindParts() {
    buttonA = root->Find(HudButtonNames::beam)->GetComponent<PowerUpButton>();
    buttonB = root->Find(HudButtonNames::blast)->GetComponent<PowerUpButton>();
    buttonC = root->Find(HudButtonNames::shield)->GetComponent<PowerUpButton>();
    healthPanel = root->Find("Health")->GetComponent<ShowHideTransition>();
    healthPercentText = root->Find("Health/Percent")->GetComponent<TextMesh>();
}
