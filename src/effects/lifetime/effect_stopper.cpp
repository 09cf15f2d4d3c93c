/*
 * Winds a running effect down instead of cutting it off. Stop speeds up the animation, halts the
 * driver and fades the sound; the target itself is left in place.
 */
#include "effects/lifetime/effect_stopper.h"

#include "effects/audio/audio_fader.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(EffectStopper);

namespace {

constexpr float hurriedSpeed = 5;
constexpr float fadeSeconds = 0.25f;

}  // namespace

void EffectStopper::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("clipName", clipName);
    schema.Field("driver", driver);
    schema.Field("soundDriver", soundDriver);
    schema.Method("Stop", &EffectStopper::Stop);
}

void EffectStopper::Stop() {
    // A quality gate may have removed it.
    if (!target) return;
    const Ref<Animation> animation = target->GetComponent<Animation>();
    // At 5 times the speed, 2 seconds of clip are over in 0.4.
    if (animation && animation->IsPlaying()) animation->GetState(clipName).speed = hurriedSpeed;
    if (driver) {
        driver->SetEnabled(false);
        // Disabling a script does not stop its pending invokes, so they are cancelled separately.
        driver->CancelInvoke();
    }
    const Ref<AudioSource> sound = target->GetComponent<AudioSource>();
    if (!sound || !sound->IsPlaying()) return;
    // A target whose sound is playing must also carry an AudioFader.
    target->GetComponent<AudioFader>()->FadeTo(0, 1, fadeSeconds);
    if (soundDriver) soundDriver->SetEnabled(false);
}
