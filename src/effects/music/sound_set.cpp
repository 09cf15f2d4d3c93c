/*
 * Awake() binds one track to each audio source found, and from then on requests go to the current
 * track. Moving to another piece fades the current track out, makes the next one current and plays
 * there. Update() advances every track, so the outgoing one finishes its fade. Volume changes
 * reach all tracks alike.
 */
#include "effects/music/sound_set.h"

#include "effects/music/event_music_player.h"
#include "effects/music/persistent_music_set.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"

template <class T>
void SoundSet<T>::SetAudioEnabled(bool on) {
    // The listener's volume scales everything heard, not just the music.
    AudioListener::SetVolume(on ? 1 : 0);
}

template <class T>
void SoundSet<T>::Describe(Schema& schema) {
    schema.Field("fadeInTime", fadeInTime);
    schema.Field("fadeOutTime", fadeOutTime);
    schema.Field("fadeCurve", fadeCurve);
    schema.Field("playOnStart", playOnStart);
    schema.Field("clips", clips);
    schema.Field("clipIndex", clipIndex);
    schema.Method("PlayClipIndex", &SoundSet::PlayClipIndex);
    schema.Method("NextClip", &SoundSet::NextClip);
    schema.Method("FadeOut", &SoundSet::FadeOut);
}

template <class T>
void SoundSet<T>::Awake() {
    SingletonBehaviour<T>::Awake();
    // An instance that is not registered binds no tracks and skips OnInit(), so it subscribes to
    // nothing and its playback calls do nothing.
    if (!this->IsRegistered()) return;
    clipsInUse = clips;
    for (const Ref<AudioSource>& source : this->template GetComponentsInChildren<AudioSource>()) BindItem(*source);
    // Comes last, because handlers added there may use the clips and tracks.
    OnInit();
}

template <class T>
void SoundSet<T>::BindItem(AudioSource& source) {
    tracks.emplace_back(source, fadeCurve, fadeInTime, fadeOutTime);
}

template <class T>
void SoundSet<T>::Start() {
    if (playOnStart) PlayCurrentClip();
}

template <class T>
void SoundSet<T>::Update() {
    for (SoundTrack& track : tracks) track.Update();
}

template <class T>
void SoundSet<T>::Play(const Shared<AudioClip>& clip) {
    if (clip && !tracks.empty()) tracks[currentTrack].Play(clip);
}

template <class T>
void SoundSet<T>::Stop() {
    if (!tracks.empty()) tracks[currentTrack].FadeOut();
}

template <class T>
void SoundSet<T>::FadeOut(float seconds) {
    if (!tracks.empty()) tracks[currentTrack].FadeOut(seconds);
}

template <class T>
void SoundSet<T>::PlayNext(const Shared<AudioClip>& clip) {
    if (!clip) return;
    // The order matters: Stop() acts on the current track, so it must run before the advance, and
    // Play() after it. With two tracks the pieces alternate between 0 and 1.
    Stop();
    AdvanceTrack();
    Play(clip);
}

template <class T>
void SoundSet<T>::AdvanceTrack() {
    if (!tracks.empty()) currentTrack = (currentTrack + 1) % tracks.Count();
}

template <class T>
void SoundSet<T>::NextClip() {
    // With one clip there is nothing to change to, and with none the remainder below would divide
    // by zero.
    if (clipsInUse.Count() < 2) return;
    // Wraps round: with three clips, 2 is followed by 0. PlayClipIndex() leaves clipIndex alone,
    // so the next clip is counted from here and not from the one last asked for.
    clipIndex = (clipIndex + 1) % clipsInUse.Count();
    PlayClipIndex(clipIndex);
}

template <class T>
void SoundSet<T>::CallCurrentA() {
    if (!tracks.empty()) tracks[currentTrack].Resume();
}

template <class T>
void SoundSet<T>::CallCurrentB() {
    if (!tracks.empty()) tracks[currentTrack].Stop();
}

template <class T>
void SoundSet<T>::ForEachItem(float volume) {
    for (SoundTrack& track : tracks) track.SetVolume(volume);
}

template <class T>
void SoundSet<T>::LoadClip(std::string name, int index) {
    this->StartCoroutine(LoadClipRoutine(std::move(name), index));
}

template <class T>
Routine SoundSet<T>::LoadClipRoutine(std::string name, int index) {
    Debug::Log("Loading the music {0}", name);
    co_await NextFrame{};
    const Shared<AudioClip> clip = Resources::Load<AudioClip>("music/" + name);
    // The index is checked after the wait, since the list in use may have been swapped meanwhile.
    // A failed load keeps the old clip.
    if (!clip || !clipsInUse.HasIndex(index)) co_return;
    clipsInUse[index] = clip;
    // Does not interrupt: if the current track is playing, the new clip is heard when it is next
    // chosen.
    if (index == 0) Play(clip);
}

// The member bodies live in this source file, so a set for another T needs its own line here or it
// will not link.
template class SoundSet<EventMusicPlayer>;
template class SoundSet<PersistentMusicSet>;
