/*
 * Plays a random source of a group on each kill in it and repeats the clip on the object's own
 * source. The base Awake finds the own source and then calls OnSourceReady, where the player
 * subscribes to its units, so a kill cannot arrive before the source is looked up.
 */
#include "effects/audio/unit_kill_clip_player.h"

#include "platform/audio/audio_source.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(AudioSourceHolder);
VELTRANE_COMPONENT(UnitKillClipPlayer);

void UnitKillGroup::Describe(Schema& schema) {
    schema.Field("units", units);
    schema.Field("normalSources", normalSources);
    schema.Field("finalSources", finalSources);
}

void AudioSourceHolder::Describe(Schema& schema) { schema.Field("mirror", mirror); }

void AudioSourceHolder::Awake() {
    ownSource = GetComponent<AudioSource>();
    OnSourceReady();
}

void AudioSourceHolder::PlayFromGroup(UnitKillGroup& group) {
    // Counted before the choice, even if no sound follows. In a group of three, the first two
    // kills leave 2 and 1 and use the normal sources; the third leaves 0 and uses the final ones.
    --group.remaining;
    const List<Ref<AudioSource>>& sources = group.remaining > 0 ? group.normalSources : group.finalSources;
    if (sources.empty()) return;
    chosenSource = sources[Random::Range(0, sources.Count())];
    chosenSource->Play();

    ownSource->SetClip(chosenSource->GetClip());
    ownSource->SetTimeSamples(chosenSource->GetTimeSamples());
    ownSource->Play();
}

void AudioSourceHolder::Update() {
    if (!mirror || !chosenSource || !ownSource->IsPlaying()) return;
    const int position = chosenSource->GetTimeSamples();
    // Seeks only when the two sources have drifted apart.
    if (ownSource->GetTimeSamples() != position) ownSource->SetTimeSamples(position);
}

void UnitKillClipPlayer::Describe(Schema& schema) {
    AudioSourceHolder::Describe(schema);
    schema.Field("groups", groups);
}

// The handlers hold references to elements of the groups list, so it must not be resized or
// reordered after this.
void UnitKillClipPlayer::OnSourceReady() {
    for (UnitKillGroup& group : groups) {
        group.remaining = group.units.Count();
        for (const Ref<UnitBase>& unit : group.units)
            unit->OnKilled.Add(this, [this, &group] { PlayFromGroup(group); });
    }
}
