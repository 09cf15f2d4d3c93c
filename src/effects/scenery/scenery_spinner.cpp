/*
 * Gives scenery a steady turn that costs an update only while it is in view. Start removes the
 * object or the component when it should not spin, then switches the component off, and the
 * visibility messages switch it on and off from there. The angle outlives each pause, so a
 * returning object carries on from where it stopped.
 */
#include "effects/scenery/scenery_spinner.h"

#include "foundation/display/quality_manager.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(ScenerySpinner);

namespace {

constexpr float slowestSpeed = 0.1f;

}  // namespace

void ScenerySpinner::Describe(Schema& schema) {
    schema.Field("spinSpeed", spinSpeed);
    schema.Field("randomiseSpeed", randomiseSpeed);
    schema.Field("spinEnabled", spinEnabled);
}

void ScenerySpinner::Start() {
    if (const QualityPreset* preset = QualityManager::GetCurrentPreset(); preset && !preset->optionalEffects) {
        Destroy(GetGameObject());
        return;
    }
    if (!spinEnabled) {
        Destroy(this);
        return;
    }
    // A speed of 20 becomes something from -20 to 20; a result nearer zero than slowestSpeed
    // leaves the object still for good.
    if (randomiseSpeed) spinSpeed = Random::Range(-spinSpeed, spinSpeed);
    startRotation = GetTransform().GetRotation();
    SetEnabled(false);
    // An object that appeared in view before it started has already had its message.
    if (const Ref<Renderer> renderer = GetComponent<Renderer>(); renderer && renderer->IsVisible()) OnBecameVisible();
}

void ScenerySpinner::OnBecameVisible() {
    if (std::abs(spinSpeed) >= slowestSpeed) SetEnabled(true);
}

void ScenerySpinner::Update() {
    angle += spinSpeed * Time::GetDeltaTime();
    // The turn is applied on top of the starting rotation, so a tilted object keeps its tilt while
    // it goes round.
    GetTransform().SetRotation(Quaternion::Euler(0, angle, 0) * startRotation);
}
