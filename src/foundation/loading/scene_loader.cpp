/*
 * Runs a level change as a chain of callbacks. BeginTransition puts the cover up, arranges the
 * loading screen behind it and takes the cover away; OnTransitionHidden then picks the scene and
 * starts LoadAsyncRoutine, which ends in FinishLoad. Level 0 takes a side path: its spinner and
 * loading camera outlive the load, until OnLoaderCue starts the timed steps that remove them.
 */
#include "foundation/loading/scene_loader.h"

#include "effects/animation/animation_cue_relay.h"
#include "effects/animation/scale_pulse.h"
#include "foundation/display/screen_resolution_manager.h"
#include "foundation/game_state.h"
#include "foundation/loading/loading_spinner.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_manager.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(SceneLoader);

namespace {

constexpr float pulseSeconds = 0.3f;
constexpr float indicatorExitSeconds = 0.5f;

bool IsPrologue() { return GameState::GetLevel() == 0; }

}  // namespace

void SceneLoader::Describe(Schema& schema) {
    schema.Field("loadingCamera", loadingCamera).Required();
    schema.Field("loadingArt", loadingArt).Required();
    schema.Field("transition", transition).Required();
    schema.Field("indicator", indicator).Required();
    schema.Field("pulse", pulse);
    schema.Method("DismissIndicator", &SceneLoader::DismissIndicator);
}

void SceneLoader::Awake() {
    SingletonBehaviour::Awake();
    // An instance that did not become the registered one is not kept across scenes.
    if (IsRegistered()) DontDestroyOnLoad(GetGameObject());
}

void SceneLoader::RequestLoad(bool go) {
    if (go) BeginTransition();
}

void SceneLoader::BeginTransition() {
    ScreenResolutionManager::Restore();
    // Drops DismissIndicator or DisableLoadingCamera calls still pending from an earlier prologue,
    // which could switch the camera off during this load.
    CancelInvoke();
    loadingCamera->SetEnabled(true);
    // The cover goes up at once, so the art and the spinner are switched behind it.
    transition->ShowImmediate(true);
    loadingArt->SetActive(!IsPrologue());
    if (IsPrologue()) {
        // AddUnique keeps a repeated request from registering the same handler twice.
        AnimationCueRelay::OnCue1.AddUnique(this, &SceneLoader::OnLoaderCue);
        SceneManager::OnSceneLoaded.AddUnique(this, &SceneLoader::OnPrologueReplaced);
        indicator->Show(true);
        if (pulse) pulse->GetGameObject().SetActive(false);
    }
    transition->OnHidden.AddUnique(this, &SceneLoader::OnTransitionHidden);
    transition->Show(false);
}

void SceneLoader::OnTransitionHidden() {
    transition->OnHidden.RemoveAll(this);
    ScreenCurtain::GetInstance().ShowImmediate(true);
    // Must come before the scene name is read. With a stageCount of 20, level 21 starts again at
    // level 1 in campaign mode, while level 20 is left alone.
    if (GameState::GetLevel() > GameState::stageCount) {
        GameState::SetLevel(1);
        GameState::SetMode(PlayMode::Campaign);
    }
    StartCoroutine(LoadAsyncRoutine(GameState::GetSceneName()));
}

Routine SceneLoader::LoadAsyncRoutine(std::string sceneName) {
    const Shared<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
    // Holds the new scene back until the pulse has played. The first loop therefore waits for
    // readyProgress, and IsDone is awaited only after activation is allowed.
    load->allowSceneActivation = false;
    while (load->GetProgress() < AsyncOperation::readyProgress) co_await NextFrame{};
    co_await WaitForEndOfFrame{};
    if (pulse) pulse->Play();
    co_await WaitForSeconds{pulseSeconds};

    load->allowSceneActivation = true;
    while (!load->IsDone()) co_await WaitForEndOfFrame{};
    FinishLoad();
    OnSceneLoaded.Raise();
    if (!IsPrologue()) transition->Show(true);
}

void SceneLoader::FinishLoad() {
    HideLoadingScreen();
    if (pulse) pulse->Stop();
    ScreenCurtain& curtain = ScreenCurtain::GetInstance();
    // An ordinary level starts fully curtained and the curtain then moves away; the prologue has
    // it removed at once.
    curtain.ShowImmediate(!IsPrologue());
    if (!IsPrologue()) curtain.Show(false);
}

void SceneLoader::HideLoadingScreen() {
    // Removed before the cover is hidden below, so that this hide cannot run OnTransitionHidden
    // and start another load.
    transition->OnHidden.RemoveAll(this);
    // The prologue still needs this camera for the spinner; DismissIndicator arranges its end.
    if (!IsPrologue()) DisableLoadingCamera();
    loadingArt->SetActive(false);
    if (transition->IsVisible()) transition->ShowImmediate(false);
}

void SceneLoader::DisableLoadingCamera() { loadingCamera->SetEnabled(false); }

// Either the cue or a replaced prologue ends the wait, so both handlers are dropped.
// DismissIndicator follows after 0.5 seconds and the camera goes off 0.5 seconds after that, 1
// second in all.
void SceneLoader::OnLoaderCue() {
    AnimationCueRelay::OnCue1.RemoveAll(this);
    SceneManager::OnSceneLoaded.Remove(this, &SceneLoader::OnPrologueReplaced);
    indicator->Hide();
    Invoke(&SceneLoader::DismissIndicator, indicatorExitSeconds);
}

void SceneLoader::OnPrologueReplaced(const std::string& scene) {
    // A damaged prologue is left for a scene that works, which gives no cue: the spinner would cover it for good.
    if (scene != GameState::GetSceneName()) OnLoaderCue();
}

void SceneLoader::DismissIndicator() {
    indicator->Hide();
    StartCoroutine(RecordScaleRoutine());
    Invoke(&SceneLoader::DisableLoadingCamera, indicatorExitSeconds);
}

Routine SceneLoader::RecordScaleRoutine() {
    co_await WaitForEndOfFrame{};
    ScreenResolutionManager::SetReduced(false);
}
