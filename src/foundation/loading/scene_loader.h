#pragma once

#include "foundation/singleton_behaviour.h"

class Camera;
class LoadingSpinner;
class ScalePulse;
class ShowHideTransition;

/// Loads the scene of the selected level behind a loading screen, and reveals it through the curtain.
/// The prologue gets a spinner in place of the loading art, which stays until its opening animation gives the cue.
class SceneLoader : public SingletonBehaviour<SceneLoader> {
public:
    /// The new scene is awake and the loading screen is gone.
    static inline Event<> OnSceneLoaded;

    void Describe(Schema& schema) override;

    void RequestLoad(bool go = true);
    void BeginTransition();

protected:
    void Awake() override;

private:
    void OnTransitionHidden();
    Routine LoadAsyncRoutine(std::string sceneName);
    void FinishLoad();
    void HideLoadingScreen();
    void DisableLoadingCamera();

    void OnLoaderCue();
    void OnPrologueReplaced(const std::string& scene);
    void DismissIndicator();
    Routine RecordScaleRoutine();

    Ref<Camera> loadingCamera;
    Ref<GameObject> loadingArt;
    /// A cover over the loading screen, so hiding it is what brings the screen in.
    Ref<ShowHideTransition> transition;
    Ref<LoadingSpinner> indicator;
    Ref<ScalePulse> pulse;
};
