/*
 * Runs one cutscene at a time through Delay, Intro, Caption, Hold and Outro. PlaySequence begins
 * it or, while another plays, keeps its index in nextIndex. Update passes unscaled time to
 * Advance, which counts the current phase down and moves on to the next. EndOutro begins the
 * waiting cutscene or stops. SetPlaying enables the script only while a cutscene plays, and the
 * handlers hooked up in Awake pause, resume, skip or quit it.
 */
#include "levels/sequences/sequence_player.h"

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/activate_all.h"
#include "levels/hud/hud_controller.h"
#include "levels/hud/pause_screen.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(SequencePlayer);

namespace {

constexpr float introSeconds = 0.5f;
constexpr float outroSeconds = 0.67f;
constexpr float slowTimeScale = 0.1f;
/// The share of the way to its target that the time scale goes in a frame.
constexpr float timeScaleEasing = 0.07f;
constexpr float quitAnimationSpeed = 10;
constexpr Vector3 altLayoutScale{1.75f, 1, 1};

}  // namespace

void CaptionPanel::Describe(Schema& schema) {
    schema.Field("anchor", anchor);
    schema.Field("caption", caption).Required();
    schema.Field("streamParticles", streamParticles);
    schema.Field("burstParticles", burstParticles);
}

void SequencePlayer::Describe(Schema& schema) {
    schema.Field("sequences", sequences);
    schema.Field("captionCamera", captionCamera);
    schema.Field("animator", animator).Required();
    schema.Field("portraitRenderer", portraitRenderer);
    schema.Field("panels", panels);
    schema.Field("captionOffset", captionOffset);
    schema.Field("finishSound", finishSound);
    schema.Field("echoSource", echoSource);
    schema.Field("scaleTransform", scaleTransform);
    schema.Method("PlaySequenceAt", &SequencePlayer::PlaySequenceAt);
    schema.Method("MarkSeen", &SequencePlayer::MarkSeen);
    schema.Method("ComputeDurations", &SequencePlayer::ComputeDurations);
    schema.Method("AssignKeys", &SequencePlayer::AssignKeys);
}

void SequencePlayer::Awake() {
    Instance = this;
    PauseScreen::OnContinue.Add(this, &SequencePlayer::Resume);
    PauseScreen::OnLeaveCovered.Add(this, &SequencePlayer::Quit);
    HudController::OnLevelQuit.Add(this, &SequencePlayer::Quit);
    HudController::OnPausePressed.Add(this, &SequencePlayer::Pause);
    InputLayer::OnEvent19.Add(this, &SequencePlayer::Skip);
    voiceSource = GetComponent<AudioSource>();
    SetPlaying(false);
    if (GameState::IsAltLayout() && scaleTransform) scaleTransform->SetLocalScale(altLayoutScale);
}

void SequencePlayer::SetPlaying(bool playing) {
    isPlaying = playing;
    SetEnabled(playing);
}

void SequencePlayer::PlaySequence(int index, const List<Ref<GameObject>>& startObjects,
                                  const List<Ref<GameObject>>& endObjects) {
    if (!sequences.HasIndex(index) || !sequences[index]->IsAvailable()) return;
    SequenceData& sequence = *sequences[index];
    // The lists are stored in the cutscene itself, so they last for later playings too, and apply
    // even when it is already current.
    if (!startObjects.empty()) sequence.startObjects = startObjects;
    if (!endObjects.empty()) sequence.endObjects = endObjects;
    if (!isPlaying) return Begin(sequence);
    // With 3 playing, a call for 4 and then for 5 leaves 5 waiting and drops 4. A call for 3
    // itself does not queue it again.
    if (sequences[index] != current) nextIndex = index;
}

void SequencePlayer::Begin(SequenceData& sequence) {
    current = sequence;
    nextIndex = noSequence;
    sequence.played = true;
    // Saved at the start, so a cutscene that is skipped or quit still counts as seen.
    if (sequence.onceOnly && !sequence.deferSeenFlag) sequence.SaveSeenFlag();
    if (sequence.slowMotion) targetTimeScale = slowTimeScale;

    PlacePanel();
    ShowPortrait();
    PrepareCaption();
    for (const Ref<AudioSource>& voice : GetVoices()) voice->SetClip(sequence.GetClip());
    if (sequence.hideHudElement) ShowHudElement(false);
    if (panels[0].burstParticles) panels[0].burstParticles->Stop();
    // Needed because Quit leaves the speed at quitAnimationSpeed and Pause leaves it at 0.
    animator->speed = 1;

    state = State::Delay;
    if (sequence.startDelay <= 0) StartIntro();
    SetPlaying(true);
    // Comes after SetPlaying(true), so if a script that wakes with these objects asks for a
    // cutscene, that one waits instead of starting over this one.
    ActivateAll(sequence.startObjects);
}

void SequencePlayer::Update() {
    if (!current) return SetPlaying(false);
    SyncEcho();
    // Unscaled time runs on during a pause, so the countdown has to stop here.
    if (Time::GetTimeScale() == 0) return;
    KeepParticlesInRealTime();
    if (current->slowMotion) EaseTimeScale();
    Advance(Time::GetUnscaledDeltaTime());
}

void SequencePlayer::Advance(float seconds) {
    float& timer = state == State::Delay ? current->startDelay : stateTimer;
    timer -= seconds;
    if (state == State::Caption) TypeCaption(seconds);
    // Lets slow motion ease back to normal while the panel leaves.
    if (state == State::Outro) targetTimeScale = 1;
    if (timer > 0) return;

    switch (state) {
        case State::Delay: return StartIntro();
        case State::Intro: return StartCaption();
        case State::Caption: return EndCaption();
        case State::Hold: return StartOutro();
        case State::Outro: return EndOutro();
    }
}

void SequencePlayer::StartIntro() {
    state = State::Intro;
    stateTimer = introSeconds;
    PlayPanelState("Enter");
    SetStreaming(true);
}

void SequencePlayer::StartCaption() {
    state = State::Caption;
    stateTimer = current->GetDuration();
    charTimer = charInterval;
    PlayVoice(0);
}

void SequencePlayer::EndCaption() {
    if (GetPanel().burstParticles) GetPanel().burstParticles->Play();
    SetStreaming(false);
    if (current->holdTime <= 0) return StartOutro();
    state = State::Hold;
    stateTimer = current->holdTime;
}

void SequencePlayer::StartOutro() {
    state = State::Outro;
    stateTimer = outroSeconds;
    // EndCaption has done this already, but Skip comes here directly from any earlier phase.
    SetStreaming(false);
    PlayPanelState("Exit");
    if (finishSound) finishSound->Play();
    // The state is already Outro, so listeners find IsActive false, and a cutscene they ask for
    // waits until the panel has left.
    AnnounceFinish();
}

void SequencePlayer::EndOutro() {
    // Done before nextIndex is read, so a cutscene requested by an object that wakes here still
    // follows on.
    ActivateAll(current->endObjects);
    const Ref<SequenceData> next = sequences.HasIndex(nextIndex) ? sequences[nextIndex] : nullptr;
    // Easing only comes near 1, so the scale is set exactly, unless the next cutscene is slow as
    // well.
    if (current->slowMotion && !(next && next->slowMotion)) Time::SetTimeScale(1);
    if (next) return Begin(*next);
    SetPlaying(false);
}

// StartOutro and Quit both call this, but Quit returns early once the panel is leaving, so a
// playing is announced once.
void SequencePlayer::AnnounceFinish() {
    if (current->GetRaisesFinished()) OnSequenceFinished.Raise();
    if (current->hideHudElement) ShowHudElement(true);
}

void SequencePlayer::Skip() {
    if (!IsActive()) return;
    nextIndex = noSequence;
    StopVoice();
    StartOutro();
}

void SequencePlayer::Quit() {
    // Also while the panel leaves: the cutscene that waits would begin after the level is left.
    nextIndex = noSequence;
    if (!IsActive()) return;
    AnnounceFinish();
    StopVoice();
    SetStreaming(false);
    animator->speed = quitAnimationSpeed;
    PlayPanelState("Exit");
    // SetPlaying(false) stops Update, so no easing would bring the scale back. EndOutro is not
    // reached either, and endObjects are not switched on.
    if (current->slowMotion) Time::SetTimeScale(1);
    SetPlaying(false);
}

void SequencePlayer::Pause() {
    animator->speed = 0;
    if (!voiceSource->IsPlaying()) return;
    // Read before StopVoice and stored after it, so that the call cannot disturb the saved
    // position.
    const float time = voiceSource->GetTime();
    StopVoice();
    pausedVoiceTime = time;
}

void SequencePlayer::Resume() {
    if (!isPlaying) return;
    animator->speed = 1;
    charTimer = charInterval;
    // The exchange empties the saved time, so a second Resume does not restart the voice.
    if (pausedVoiceTime) PlayVoice(*std::exchange(pausedVoiceTime, std::nullopt));
}

void SequencePlayer::EaseTimeScale() {
    // From 1 towards 0.1 the scale goes to 0.937 and then to about 0.878.
    Time::SetTimeScale(Mathf::Lerp(Time::GetTimeScale(), targetTimeScale, timeScaleEasing));
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2))
        targetTimeScale = 1;
}

void SequencePlayer::EaseTimeScaleOnce() {
    if (!current || !current->slowMotion) return;
    EaseTimeScale();
    targetTimeScale = 1;
}

void SequencePlayer::PreloadAll(const List<int>& indices) {
    for (const int index : indices) {
        if (sequences.HasIndex(index)) sequences[index]->Preload();
    }
}

void SequencePlayer::MarkSeen(int index) {
    // Begin sets `played`, so a cutscene that is only waiting is not saved. The index must be
    // valid.
    if (sequences[index]->played) sequences[index]->SaveSeenFlag();
}

void SequencePlayer::ResetSeenFlags() {
    for (const Ref<SequenceData>& sequence : sequences) {
        if (!sequence->onceOnly) continue;
        for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty) {
            PrefsStore::DeleteKey(PrefKeys::SequenceSeen(sequence->seenKey, difficulty));
        }
    }
}

void SequencePlayer::ComputeDurations() {
    for (const Ref<SequenceData>& sequence : sequences) sequence->ComputeDurations();
}

void SequencePlayer::AssignKeys() {
    for (const Ref<SequenceData>& sequence : sequences) {
        // Names have to differ, since cutscenes with the same key share their seen flags.
        if (sequence->onceOnly) sequence->seenKey = sequence->GetName();
    }
}
