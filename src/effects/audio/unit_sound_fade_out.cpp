/*
 * Waits out holdTime in a coroutine, then hands the fade to the AudioFader, whose finish event
 * destroys the object. Start ties it to the parent unit, if there is one.
 */
#include "effects/audio/unit_sound_fade_out.h"

#include "effects/audio/audio_fader.h"
#include "platform/audio/audio_source.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(UnitSoundFadeOut);

void UnitSoundFadeOut::Describe(Schema& schema) {
    schema.Field("holdTime", holdTime);
    schema.Field("fadeTime", fadeTime);
}

void UnitSoundFadeOut::Start() {
    if (const Ref<Transform> parent = GetTransform().GetParent()) unit = parent->GetComponent<UnitBase>();
    if (unit) unit->OnPathFinished.Add(this, &UnitSoundFadeOut::OnUnitPathFinished);
    // Remembered so that the fade can aim at the same pitch and change only the volume.
    pitch = GetComponent<AudioSource>()->GetPitch();
    StartCoroutine(HoldAndFade());
}

Routine UnitSoundFadeOut::HoldAndFade() {
    co_await WaitForSeconds{holdTime};
    StartFade();
}

void UnitSoundFadeOut::StartFade() {
    const Ref<AudioFader> fader = GetComponent<AudioFader>();
    // Without a fader nothing here destroys the object.
    if (!fader) return;
    fader->FadeTo(0, pitch, fadeTime);
    fader->OnFinished.Add(this, &UnitSoundFadeOut::OnFadeFinished);
}

// Moves the object up beside the unit, so that it does not go when the unit is destroyed.
void UnitSoundFadeOut::OnUnitPathFinished() { GetTransform().SetParent(unit->GetTransform().GetParent()); }
