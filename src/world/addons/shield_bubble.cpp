/*
 * Moves the bubble through its states: SetShown starts a fade on visual, whose shown and hidden
 * events then settle the state. Hits on the player ship's shield raise the alpha of nearby
 * vertices, and Update lowers it again until Decay finds none above baseAlpha. The script then
 * disables itself until the next ripple or SetShown.
 */
#include "world/addons/shield_bubble.h"

#include "platform/graphics/mesh_renderer.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/color_fade.h"

VELTRANE_COMPONENT(ShieldBubble);

void ShieldBubble::Describe(Schema& schema) {
    schema.Field("decayRate", decayRate);
    schema.Field("baseAlpha", baseAlpha);
    schema.Field("rippleStrength", rippleStrength);
    schema.Field("rippleRange", rippleRange);
    schema.Field("visual", visual).Required();
    schema.Method("SetShown", &ShieldBubble::SetShown);
}

void ShieldBubble::Awake() {
    PlayerShipBase::OnShieldHit.Add(
        this, [this](Ref<ShipAddon>, Vector3 point) { Ripple(point, rippleStrength, rippleRange); });
    visual->OnShown.Add(this, &ShieldBubble::OnVisualShown);
    visual->OnHidden.Add(this, &ShieldBubble::OnVisualHidden);
}

Mesh& ShieldBubble::GetMesh() const { return *GetComponent<MeshRenderer>()->GetMesh(); }

void ShieldBubble::SetShown(bool show) {
    const bool isShown = state != State::Hidden && state != State::Hiding;
    if (show == isShown) return;
    // Only a fully hidden bubble starts afresh at baseAlpha; one turned back while still hiding
    // keeps its lit vertices.
    if (state == State::Hidden) SetAllAlpha(baseAlpha);
    state = show ? State::Showing : State::Hiding;
    SetEnabled(true);
    visual->Show(show);
}

void ShieldBubble::OnVisualHidden() {
    // The exchange makes a hide that is reported twice raise the event just once.
    if (std::exchange(state, State::Hidden) != State::Hidden) OnFinished.Raise();
}

void ShieldBubble::SetAllAlpha(float alpha) {
    List<Color> colors = GetMesh().GetColors();
    for (Color& color : colors) color.a = alpha;
    GetMesh().SetColors(colors);
}

void ShieldBubble::Ripple(Vector3 point, float strength, float range) {
    if (state != State::Shown && state != State::Rippling) return;
    Mesh& mesh = GetMesh();
    List<Color> colors = mesh.GetColors();
    for (int i = 0; i < colors.Count(); ++i) {
        const float distanceSqr = (point - GetTransform().TransformPoint(mesh.GetVertices()[i])).SqrMagnitude();
        if (distanceSqr >= range) continue;
        state = State::Rippling;
        // At a squared distance of 1.5 in a range of 3, the fourth power leaves 0.0625, which a
        // strength of 20 turns into 1.25 more alpha. Hits add up.
        colors[i].a += Mathf::Square(Mathf::Square(1 - distanceSqr / range)) * strength;
    }
    mesh.SetColors(colors);
    SetEnabled(true);
}

void ShieldBubble::Update() {
    // While showing or hiding, the script may switch off once nothing is lit; the events of visual
    // still change the state.
    if (state != State::Hidden && state != State::Shown && Decay()) return;
    if (state == State::Rippling) state = State::Shown;
    SetEnabled(false);
}

bool ShieldBubble::Decay() {
    List<Color> colors = GetMesh().GetColors();
    bool isLit = false;
    for (Color& color : colors) {
        if (color.a <= baseAlpha) continue;
        color.a -= decayRate * Time::GetDeltaTime();
        isLit = true;
    }
    GetMesh().SetColors(colors);
    return isLit;
}
