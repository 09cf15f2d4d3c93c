#pragma once

#include "platform/scripting.h"

class AsyncOperation;
class ShowHideTransition;

/// Shows a splash, and then goes on to the title scene.
class FixedSceneLoader : public Script {
public:
    void Describe(Schema& schema) override;
    static Shared<AsyncOperation> LoadTargetScene();

protected:
    void Start() override;

private:
    Routine ShowAfterFramesRoutine();
    void OnTransitionShown();

    Ref<ShowHideTransition> transition;
};
