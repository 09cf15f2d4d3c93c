/*
 * Shows a unit's health as a percentage and a bar that trail its anchor, joined to it by a line.
 * Each health change above 0 brings the label up, and above hidePercent a coroutine hides it after
 * hideDelay. The unit's end is noticed in Follow, when the unit or the anchor is gone, and not in
 * the health event. The fade reports to OnFadedOut, which decides by percent whether the label is
 * destroyed.
 */
#include "world/labels/unit_health_label.h"

#include "effects/meshes/line_mesh.h"
#include "levels/level_manager.h"
#include "platform/graphics/gizmos.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "tween/transitions/color_fade.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(UnitHealthLabel);

void UnitHealthLabel::Describe(Schema& schema) {
    schema.Field("unit", unit).Required();
    schema.Field("followSpeed", followSpeed);
    schema.Field("fade", fade).Required();
    schema.Field("percentText", percentText).Required();
    schema.Field("line", line).Required();
    schema.Field("hidePercent", hidePercent);
    schema.Field("warningPercent", warningPercent);
    schema.Field("hideDelay", hideDelay);
    schema.Field("warningColour", warningColour);
    schema.Field("barRenderer", barRenderer).Required();
    schema.Field("destroyWhenEmpty", destroyWhenEmpty);
    schema.Field("offset", offset);
    schema.Field("anchor", anchor).Required();
}

void UnitHealthLabel::Start() {
    // The line's points are world offsets, so the label must not keep its unit's heading.
    GetTransform().SetParent(nullptr);
    GetTransform().SetRotation({});
    normalColour = percentText->GetColor();
    unit->OnHealthChanged.Add(this, &UnitHealthLabel::OnUnitHealthChanged);
    LevelManager::OnLevelCompleted.Add(this, &UnitHealthLabel::OnLevelCompleted);
    fade->OnHidden.Add(this, &UnitHealthLabel::OnFadedOut);
}

void UnitHealthLabel::Follow() {
    if (!unit || !anchor) return OnUnitGone();
    Transform& own = GetTransform();
    // The step is a share of the remaining gap, so the label eases towards its place.
    own.SetPosition(
        Vector3::Lerp(own.GetPosition(), anchor->GetPosition() + offset, followSpeed * Time::GetDeltaTime()));
    DrawLine();
}

void UnitHealthLabel::DrawLine() {
    line->Regenerate({{Vector3::zero}, {anchor->GetPosition() - line->GetTransform().GetPosition()}});
}

// Also while fading, so that a unit that dies during the fade-in still takes its label with it.
bool UnitHealthLabel::IsShown() const { return fade->IsVisible(); }

void UnitHealthLabel::Show(bool show) {
    // A hidden label may have fallen behind, so it reappears at its place by the anchor instead of
    // gliding in.
    if (show && !IsShown()) GetTransform().SetPosition(anchor->GetPosition() + offset);
    fade->Show(show);
}

// Full health gives an offset of 0.5, half health 0 and none -0.5.
void UnitHealthLabel::SetBar(float fraction) { barRenderer->GetMaterial()->SetMainTextureOffset({fraction - 0.5f, 0}); }

void UnitHealthLabel::OnUnitHealthChanged(float health, float maxHealth) {
    // Zero health is left to OnUnitGone, and a maxHealth of 0 would mean a division by zero below.
    if (health <= 0 || maxHealth <= 0) return;
    SetBar(health / maxHealth);
    Show(true);
    // Multiplied first, so that a whole percentage is not rounded up to the next.
    percent = health * 100 / maxHealth;
    // Rounded up, so that a unit with 1 of 300 points left shows 1% and not 0%.
    percentText->SetText(Text::Format("{0}%", Mathf::CeilToInt(percent)));
    percentText->SetColor(percent <= warningPercent ? warningColour : normalColour);
    // An earlier hide would otherwise cut the new hideDelay short.
    StopAllCoroutines();
    if (percent > hidePercent) StartCoroutine(HideAfter(hideDelay));
}

Routine UnitHealthLabel::HideAfter(float delay) {
    if (delay > 0) co_await WaitForSeconds{delay};
    // The level may have ended during the wait; percent is then 0 and the label is already on its
    // way out.
    if (percent > hidePercent) Show(false);
}

void UnitHealthLabel::OnUnitGone() {
    StopAllCoroutines();
    if (IsShown()) {
        // Set before the fade begins, because OnFadedOut reads it when the fade is done.
        percent = 0;
        SetBar(0);
        percentText->SetText("0%");
        Show(false);
    } else {
        OnFadedOut();
    }
    SetEnabled(false);
}

void UnitHealthLabel::OnLevelCompleted() {
    Show(false);
    // Lets the end of the fade destroy the label if destroyWhenEmpty is set.
    percent = 0;
}

void UnitHealthLabel::OnFadedOut() {
    // After an ordinary hide percent is still above hidePercent, so the label is kept for the next
    // change.
    if (percent <= 0 && destroyWhenEmpty) Destroy(GetGameObject());
}

void UnitHealthLabel::OnDrawGizmos() {
    if (anchor) Gizmos::DrawWireSphere(anchor->GetPosition(), 0.2f);
}
