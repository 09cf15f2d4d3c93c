#pragma once

#include "platform/scripting.h"

class ShowHideTransition;

/// Holds the title for as long as a sign-in is running, and then loads the prologue or the map.
class TitleSignInFlow : public Script {
public:
    void Describe(Schema& schema) override;
    /// Stops waiting. Only the first call counts.
    void Continue();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine WaitForSignIn();
    Routine FinishTitle();
    void OnFadeFinished();
    Routine LoadMenu();

    Ref<ShowHideTransition> titleFade;
    Ref<ShowHideTransition> waitHint;
    Ref<ShowHideTransition> tapPrompt;
    float hintDelay = 5;
    /// After this many seconds a tap skips the wait.
    float promptDelay = 25;

    float timer = 0;
    bool firstRun = false;
    bool hintShown = false;
    bool promptShown = false;
    bool isFinishing = false;
};
