/*
 * Checks at launch whether the item is high enough on the screen, fixes both ends of its path,
 * then lets Update move it along the curve until progress passes 1. Enabling the script starts the
 * flight, and Update ends it by hiding the item and disabling the script again. The message and
 * the sound run on their own timers from the launch.
 */
#include "effects/collectibles/fly_to_target.h"

#include "foundation/names.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(FlyToTarget);

void FlyToTarget::Describe(Schema& schema) {
    schema.Field("item", item).Required();
    schema.Field("destination", destination).Required();
    schema.Field("curve", curve);
    schema.Field("speed", speed);
    schema.Field("screenThreshold", screenThreshold);
    schema.Field("messageDelay", messageDelay);
    schema.Field("soundDelay", soundDelay);
    schema.Field("drift", drift);
    schema.Field("destinationOffset", destinationOffset);
    schema.Method("Launch", &FlyToTarget::Launch);
}

void FlyToTarget::Launch() {
    const Ref<Camera> camera = GameCamera::Instance ? GameCamera::Instance->GetTargetObject() : Camera::GetMain();
    if (!camera) return;
    const float height = camera->WorldToScreenPoint(item->GetPosition()).y / static_cast<float>(Screen::GetHeight());
    Debug::Log("{} launches at {} of the screen's height", GetPath(), height);
    if (height <= screenThreshold) return;

    progress = 0;
    startPosition = item->GetLocalPosition();
    if (const Ref<GameObject> target = GameObject::FindGameObjectWithTag(TagNames::flyTarget)) {
        // Read once per launch, so a target that moves later is not followed. With no tagged
        // object the destination stays where it was.
        destination->SetPosition(target->GetTransform().GetPosition() + destinationOffset);
    }
    SetEnabled(true);
    // Not tied to the arrival: at a speed of 0.5 the flight lasts 2 seconds, so only a delay of
    // about 2 makes the two coincide.
    Invoke(&FlyToTarget::TellTarget, messageDelay);
    Invoke(&FlyToTarget::PlaySound, soundDelay);
}

void FlyToTarget::TellTarget() {
    if (const Ref<GameObject> target = GameObject::FindGameObjectWithTag(TagNames::flyTarget)) {
        target->SendMessage(arrivalMessage);
    }
}

void FlyToTarget::PlaySound() {
    if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->Play();
}

void FlyToTarget::Update() {
    progress += Time::GetDeltaTime() * speed;
    // Both ends are local positions, so the item and the destination must be placed in the same
    // parent space.
    item->SetLocalPosition(Vector3::Slerp(startPosition, destination->GetLocalPosition(), curve.Evaluate(progress)));
    item->Translate(drift * Time::GetDeltaTime());
    if (progress <= 1) return;
    item->GetGameObject().SetActive(false);
    SetEnabled(false);
}
