/*
 * Carries one displayed prize through two flights by translating positions between cameras through
 * screen coordinates. FlyToCorner turns a point in the level into the matching point in front of
 * the interface camera and moves a copy from there to the corner. Reveal reads where that copy is,
 * replaces it with the large card and moves the card's model to the centre. Both keep their object
 * and its tween in the same two fields, so a new flight has to clear the previous one first.
 */
#include "progression/reward_flight.h"

#include "effects/audio/sound_bank.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/particles/particle_system.h"
#include "progression/cards/card_reveal_rig.h"
#include "tween/tween_updater.h"
#include "ui/menu_camera.h"
#include "world/game_camera.h"

namespace {

/// The prize must not depend on its presentation, so a scene without an interface just shows nothing.
bool HasInterface() { return MenuCamera::Exists() && MenuCamera::GetInstance().HasCamera(); }

Camera& InterfaceCamera() { return *MenuCamera::GetInstance().camera; }

}  // namespace

void RewardFlight::Describe(Schema& schema) {
    schema.Field("collectSound", collectSound);
    schema.Field("cornerOffset", cornerOffset);
    schema.Field("centreOffset", centreOffset);
    schema.Field("revealDelay", revealDelay);
    schema.Field("flightDuration", flightDuration);
    schema.Field("revealMoveDuration", revealMoveDuration);
}

void RewardFlight::FlyToCorner(Ref<GameObject> prefab, Vector3 pickupPosition, TweenCallback onArrived) {
    if (collectSound) SoundBank::GetInstance().PlayClip(collectSound);
    // This comes before the checks, so an earlier prize disappears even when there is no new one
    // to show.
    Clear();
    if (!prefab || !HasInterface()) return;

    const Vector3 onScreen = GameCamera::GetStaticRef()->WorldToScreenPoint(pickupPosition);
    // Here cornerOffset gives only its z; its x and y come in at the target, through GetCorner.
    const Vector3 start = InterfaceCamera().ScreenToWorldPoint(onScreen) + Vector3{0, 0, cornerOffset.z};
    shown = Instantiate(prefab, start, Quaternion::identity);
    MoveTo(shown->GetTransform(), GetCorner(), flightDuration, std::move(onArrived));
}

Ref<GameObject> RewardFlight::Reveal(Ref<GameObject> prefab, TweenCallback onArrived) {
    if (!prefab || !HasInterface()) return nullptr;
    // Has to be read before Clear, which destroys the copy whose position it takes. With no copy
    // out, the card starts from the corner.
    const Vector3 from =
        InterfaceCamera().WorldToScreenPoint(shown ? shown->GetTransform().GetPosition() : GetCorner());
    Clear();

    shown = Instantiate(prefab);
    const CardRevealRig& rig = *shown->GetComponent<CardRevealRig>();
    const Camera& camera = *rig.camera;
    // The rig has its own camera, so the depth from the interface camera is dropped for one
    // halfway between the clip planes: 1 and 101 give 51.
    const float depth = (camera.nearClipPlane + camera.farClipPlane) / 2;
    const Vector2 centre = Screen::GetSize() / 2;
    rig.model->SetPosition(camera.ScreenToWorldPoint({from.x, from.y, depth}));
    const Vector3 target = camera.ScreenToWorldPoint({centre.x, centre.y, depth}) + centreOffset;
    MoveTo(*rig.model, target, revealMoveDuration, std::move(onArrived));
    return shown;
}

void RewardFlight::SetShownActive(bool active) {
    if (!shown) return;
    if (const Ref<Animation> animation = shown->GetComponent<Animation>()) animation->SetEnabled(false);
    for (const Ref<ParticleSystem>& particles : shown->GetComponentsInChildren<ParticleSystem>()) {
        particles->emissionEnabled = false;
    }
    shown->SetActive(active);
}

// Cancels nothing: a running tween is merely no longer held here, so Clear has to use both fields
// before calling this.
void RewardFlight::Forget() {
    shown = nullptr;
    tween = nullptr;
}

Vector3 RewardFlight::GetCorner() const {
    return InterfaceCamera().ScreenToWorldPoint({0, Screen::GetSize().y, 0}) + cornerOffset;
}

void RewardFlight::MoveTo(Transform& moved, Vector3 target, float seconds, TweenCallback onArrived) {
    tween = TweenUpdater::To(moved, seconds,
                             TweenConfig().Position(target).SetEaseType(EaseType::CubicInOut).OnComplete(onArrived));
}

void RewardFlight::Clear() {
    // The tween goes first, since it moves the object that is destroyed next.
    TweenUpdater::RemoveTween(tween);
    Destroy(shown);
    Forget();
}
