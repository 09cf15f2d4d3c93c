/*
 * Passes calls from a cinematic on as static events, and holds a shared LevelManager flag from its
 * start until it is disabled. It also shows the ending when the scripted level completes.
 */
#include "effects/animation/animation_cue_relay.h"

#include "levels/level_manager.h"
#include "levels/scripted_level_manager.h"
#include "platform/animation/animator.h"

VELTRANE_COMPONENT(AnimationCueRelay);

void AnimationCueRelay::Describe(Schema& schema) {
    schema.Field("animator", animator);
    schema.Field("finalObject", finalObject);
    schema.Method("Cue1", &AnimationCueRelay::Cue1);
    schema.Method("Cue2", &AnimationCueRelay::Cue2);
    schema.Method("CueEnd", &AnimationCueRelay::CueEnd);
}

void AnimationCueRelay::Start() { LevelManager::ScriptedSequenceFlag = true; }

void AnimationCueRelay::OnEnable() {
    ScriptedLevelManager::OnScriptedLevelCompleted.AddWhileEnabled(this, &AnimationCueRelay::PlayFinal);
}

void AnimationCueRelay::OnDisable() { LevelManager::ScriptedSequenceFlag = false; }

void AnimationCueRelay::CueEnd() {
    // Raised before the check, so listeners hear the end even without an Animator here.
    OnCueEnd.Raise();
    // This is the Animator on the same object; PlayFinal uses the `animator` field instead.
    const Ref<Animator> cinematic = GetComponent<Animator>();
    if (!cinematic) return;
    cinematic->Stop();
    cinematic->SetEnabled(false);
}

void AnimationCueRelay::PlayFinal() {
    if (animator) animator->Play(finalState);
    if (finalObject) finalObject->SetActive(true);
}
