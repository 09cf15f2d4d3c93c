/*
 * Start, OnEnable and Trigger all lead to Run, which books a delayed destruction or starts a
 * routine that deactivates the object.
 */
#include "effects/lifetime/destroy_after_delay.h"

VELTRANE_COMPONENT(DestroyAfterDelay);

void DestroyAfterDelay::Describe(Schema& schema) {
    schema.Field("onStart", onStart);
    schema.Field("onEnable", onEnable);
    schema.Field("deactivateOnly", deactivateOnly);
    schema.Field("delay", delay);
    schema.Method("Trigger", &DestroyAfterDelay::Trigger);
}

void DestroyAfterDelay::OnEnable() {
    if (onEnable) Run();
}

void DestroyAfterDelay::Start() {
    if (!onStart) return;
    // With both flags set, OnEnable has already begun a wait; dropping it leaves one deactivation
    // pending.
    StopAllCoroutines();
    Run();
}

void DestroyAfterDelay::Run() {
    if (deactivateOnly) {
        StartCoroutine(DeactivateLater());
    } else {
        Destroy(GetGameObject(), delay);
    }
}

Routine DestroyAfterDelay::DeactivateLater() {
    co_await WaitForSeconds{delay};
    GetGameObject().SetActive(false);
}
