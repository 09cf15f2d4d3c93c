/*
 * Plays one sound through a limited set of sources copied from a prefab. Each source is in either
 * the idle or the busy list, and Sound takes the front idle one, plays on it and moves it to busy.
 * Finished sources are collected only when a request finds no idle one. Init has to succeed before
 * the first play, as it supplies the parent and the base pitch.
 */
#include "effects/audio/pooled_sound.h"

#include "platform/audio/audio_source.h"

void PooledSound::Describe(Schema& schema) {
    schema.Field("prefab", prefab).Required();
    schema.Field("volumeFactor", volumeFactor);
    schema.Field("maxSources", maxSources);
    schema.Field("minInterval", minInterval);
    schema.Field("allowStealing", allowStealing);
    schema.Field("randomise", randomise);
    schema.Field("pitchRange", pitchRange);
    schema.Field("volumeRange", volumeRange);
}

bool PooledSound::Init(Transform& sourceParent) {
    const Ref<AudioSource> model = prefab->GetComponent<AudioSource>();
    if (!model) return false;
    baseVolume = model->GetVolume();
    basePitch = model->GetPitch();
    parent = sourceParent;
    return true;
}

void PooledSound::PlayAt(Vector3 position, float volume) {
    const Ref<AudioSource> source = Sound({volumeFactor, basePitch}, volume, randomise, allowStealing);
    if (source) source->GetTransform().SetPosition(position);
}

void PooledSound::StopSource(int index) {
    // Indexes follow the busy list and shift whenever a source is released.
    if (!busy.HasIndex(index)) return;
    busy[index]->Stop();
    Release(index);
}

Ref<AudioSource> PooledSound::Sound(Tone tone, float volume, bool drawTone, bool maySteal) {
    // Requests that come too soon after the last played sound are dropped, not queued.
    if (Time::GetPreciseTime() - lastPlayTime <= minInterval) return nullptr;
    if (drawTone) {
        tone.pitch = Random::Range(pitchRange.x, pitchRange.y);
        tone.factor = Random::Range(volumeRange.x, volumeRange.y);
    }
    // Picked after the draw, since the choice depends on the final pitch.
    const Ref<AudioSource> source = PickSource(maySteal, tone.pitch);
    if (!source) return nullptr;

    source->SetPitch(tone.pitch);
    source->PlayOneShot(source->GetClip(), tone.factor * volume);
    lastPlayTime = Time::GetPreciseTime();
    // PickSource returns the front of the idle list, so this removes that same source.
    idle.RemoveAt(0);
    busy.push_back(source);
    return source;
}

Ref<AudioSource> PooledSound::PickSource(bool maySteal, float pitch) {
    if (idle.empty()) RecycleFinished();
    // Comes before creation, so the pool grows only when no busy source has the wanted pitch.
    if (idle.empty()) ReleaseOneAtPitch(pitch);
    if (idle.empty()) CreateSource();
    // Without stealing, a full pool gives null and the sound is skipped.
    if (idle.empty() && maySteal) ReleaseLongestPlaying();
    return idle.empty() ? nullptr : idle.front();
}

void PooledSound::RecycleFinished() {
    // Runs backwards because Release removes the entry and shifts those after it.
    for (int index = busy.Count() - 1; index >= 0; --index) {
        if (!busy[index]->IsPlaying()) Release(index);
    }
}

// One-shots layer, so a busy source can take another as long as its pitch stays.
void PooledSound::ReleaseOneAtPitch(float pitch) {
    for (int index = 0; index < busy.Count(); ++index) {
        if (busy[index]->GetPitch() == pitch) return Release(index);
    }
}

void PooledSound::CreateSource() {
    if (idle.Count() + busy.Count() >= maxSources) return;
    const Ref<GameObject> copy = Instantiate(prefab);
    copy->GetTransform().SetParent(parent);
    idle.push_back(copy->GetComponent<AudioSource>());
}

void PooledSound::ReleaseLongestPlaying() {
    if (busy.empty()) return;
    int longest = 0;
    for (int index = 1; index < busy.Count(); ++index) {
        if (busy[index]->GetTime() >= busy[longest]->GetTime()) longest = index;
    }
    Release(longest);
}

void PooledSound::Release(int busyIndex) {
    // Copied to idle first, as the index no longer points at this source after the removal. The
    // source is not stopped.
    idle.push_back(busy[busyIndex]);
    busy.RemoveAt(busyIndex);
}
