/*
 * Runs the playback clocks of sources and reports what should sound. Play, PlayOneShot and UnPause
 * put a source on a shared busy list. Once a frame UpdateAll drops the idle ones, hands the voices
 * of the rest to the back end, if there is one, and then advances every clock by the same seconds.
 * Voices therefore end on time even when nothing can be heard.
 */
#include "platform/audio/audio_source.h"

#include "platform/assets/schema.h"
#include "platform/scene/world.h"

VELTRANE_COMPONENT(AudioSource);

namespace {

/// The sources that have something to play, so that idle ones cost nothing.
List<Ref<AudioSource>> busySources;
// Shared by all sources, so that no two playbacks have the same id.
std::uint64_t lastVoiceId = 0;

double GetDuration(const AudioClip& clip) { return static_cast<double>(clip.GetSampleCount()) / clip.GetFrequency(); }

void MarkBusy(AudioSource& source) {
    if (!busySources.Contains(source)) busySources.push_back(source);
}

/// False once the voice has run off either end of its clip.
bool MoveOn(Voice& voice, double seconds, bool loop) {
    const double duration = GetDuration(*voice.clip);
    voice.time += seconds;
    // Wraps in both directions. With a duration of 2, a time of 2.5 becomes 0.5, and -0.5 becomes
    // 1.5.
    if (loop) voice.time -= std::floor(voice.time / duration) * duration;
    // A voice that did not move is kept, as it may stand exactly at 0 or at the end.
    return loop || seconds == 0 || (voice.time > 0 && voice.time < duration);
}

}  // namespace

void AudioSource::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("volume", volume);
    schema.Field("pitch", pitch);
    schema.Field("loop", loop);
    schema.Field("playOnAwake", playOnAwake);
    schema.Property("volume", this, &AudioSource::GetVolume, &AudioSource::SetVolume);
    schema.Property("pitch", this, &AudioSource::GetPitch, &AudioSource::SetPitch);
    schema.Method("Play", &AudioSource::Play);
    schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::PlayClipAtPoint(const Shared<AudioClip>& clip, Vector3 position, float volume) {
    if (!clip) return;
    GameObject& object = GameObject::Create("One-shot sound");
    object.GetTransform().SetPosition(position);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.isTemporary = true;
    source.PlayOneShot(clip, volume);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Only a paused main clip is resumed. When just one-shots were paused, they go on and the clip
    // starts as well.
    const bool resumes = isPaused && main.clip;
    UnPause();
    if (resumes) return;
    if (!std::exchange(wasTimeSet, false)) main.time = 0;
    // Played backwards from 0 the clip would be over at once, so it starts at its end.
    if (pitch < 0 && main.time == 0) main.time = GetDuration(*clip);
    main.clip = clip;
    main.id = ++lastVoiceId;
    delay = 0;
    MarkBusy(*this);
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    // Set after Play, which resets the delay when it starts the clip.
    if (main.clip && seconds > 0) delay = seconds;
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // A pool hands out any source that is not playing, and a paused one must not swallow the sound.
    if (isPaused) Stop();
    oneShots.push_back({++lastVoiceId, oneShot, pitch < 0 ? GetDuration(*oneShot) : 0, volumeScale});
    MarkBusy(*this);
}

void AudioSource::Pause() { isPaused = HasVoices(); }

void AudioSource::UnPause() {
    // UpdateAll drops paused sources from the busy list, so this one has to be put back.
    if (std::exchange(isPaused, false)) MarkBusy(*this);
}

void AudioSource::Stop() {
    main = {};
    oneShots.clear();
    isPaused = false;
    wasTimeSet = false;
}

bool AudioSource::IsPlaying() const { return !isPaused && HasVoices(); }

void AudioSource::SetClip(Shared<AudioClip> value) {
    if (value == clip) return;
    clip = std::move(value);
    // One-shots play on; only the main voice belongs to the old clip.
    main = {};
    wasTimeSet = false;
}

// NaN fails the comparison and becomes 0.
void AudioSource::SetVolume(float value) { volume = value > 0 ? std::min(value, 1.0f) : 0; }

void AudioSource::SetPitch(float value) {
    if (std::isfinite(value)) pitch = value;
}

void AudioSource::SetTime(float seconds) { Seek(seconds); }

int AudioSource::GetTimeSamples() const {
    return clip ? static_cast<int>(std::lround(main.time * clip->GetFrequency())) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (clip) Seek(static_cast<double>(samples) / clip->GetFrequency());
}

void AudioSource::Seek(double seconds) {
    if (!clip) return;
    main.time = seconds > 0 ? std::min(seconds, GetDuration(*clip)) : 0;
    // The new id tells the back end that the playback jumped.
    main.id = ++lastVoiceId;
    wasTimeSet = true;
}

void AudioSource::UpdateAll(double seconds) {
    busySources.RemoveIf([](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    if (AudioBackend* backend = AudioBackend::Get()) {
        std::vector<Voice> voices;
        for (const Ref<AudioSource>& source : busySources) source->CollectVoices(voices);
        // Called even with no voices, since that is how the last ones are stopped.
        backend->Play(voices);
    }
    // Advancing comes after collecting, so a new voice is first reported at its starting time.
    for (const Ref<AudioSource>& source : busySources) source->Advance(seconds);
}

void AudioSource::CollectVoices(std::vector<Voice>& voices) const {
    // At pitch 0 the voices are left out but keep their place, and are listed again once the pitch
    // changes.
    if (pitch == 0) return;
    const auto add = [&](const Voice& voice, bool loops) {
        // A one-shot scale of 2 at volume 0.4 gives 0.8; at volume 0.8 it is cut to 1 before the
        // listener's volume applies.
        const float level = Mathf::Clamp01(voice.volume * volume) * AudioListener::GetVolume();
        voices.push_back({voice.id, voice.clip, voice.time, level, pitch, loops});
    };
    if (main.clip && delay <= 0) add(main, loop);
    for (const Voice& oneShot : oneShots) add(oneShot, false);
}

void AudioSource::Advance(double seconds) {
    if (main.clip) {
        // A time set earlier has now been used, so the next Play starts from the beginning again.
        wasTimeSet = false;
        if (delay > 0) {
            delay -= seconds;
        } else if (!MoveOn(main, seconds * pitch, loop)) {
            main = {};
        }
    }
    for (Voice& oneShot : oneShots) {
        // Finished one-shots are only marked here and erased after the loop, which keeps the
        // iteration valid.
        if (!MoveOn(oneShot, seconds * pitch, false)) oneShot.clip = nullptr;
    }
    std::erase_if(oneShots, [](const Voice& oneShot) { return !oneShot.clip; });
    if (isTemporary && !HasVoices()) Destroy(GetGameObject());
}
