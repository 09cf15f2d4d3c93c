/*
 * Lets the scene settle for three frames, plays a transition, and asks for the title scene once
 * the transition reports that it is shown. Start subscribes before its coroutine can call Show, so
 * that report is not missed.
 */
#include "foundation/loading/fixed_scene_loader.h"

#include "foundation/names.h"
#include "platform/scene/scene_manager.h"
#include "tween/transitions/show_hide_transition.h"

VELTRANE_COMPONENT(FixedSceneLoader);

void FixedSceneLoader::Describe(Schema& schema) { schema.Field("transition", transition).Required(); }

Shared<AsyncOperation> FixedSceneLoader::LoadTargetScene() { return SceneManager::LoadSceneAsync(SceneNames::title); }

void FixedSceneLoader::Start() {
    transition->OnShown.Add(this, &FixedSceneLoader::OnTransitionShown);
    StartCoroutine(ShowAfterFramesRoutine());
}

Routine FixedSceneLoader::ShowAfterFramesRoutine() {
    // The first frames of a scene are long, and would swallow the transition.
    constexpr int settlingFrames = 3;
    for (int frame = 0; frame < settlingFrames; ++frame) co_await WaitForEndOfFrame{};
    transition->Show(true);
}

void FixedSceneLoader::OnTransitionShown() {
    // Dropped before loading, so that a later OnShown cannot start a second load.
    transition->OnShown.RemoveAll(this);
    LoadTargetScene();
}
