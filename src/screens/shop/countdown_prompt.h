#pragma once

#include "platform/scripting.h"

class Renderer;
class TextMesh;
class TouchButton;

/// Counts down the wait for the very first upgrade, which a tap on its button finishes for free.
class CountdownPrompt : public Script {
public:
    /// Only when the player has cut the wait short.
    static inline Event<> OnFinished;
    static inline Event<> OnClosed;

    void Describe(Schema& schema) override;
    void FinishNow();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ShowTapArea();
    void CheckTap();
    void OnInputEvent(int command);
    void ShowTime();
    void End();
    void Close();

    // In seconds. The hint's delay begins once the tap area is there.
    float totalTime = 15;
    float hintDelay = 2;
    Ref<TextMesh> timeText;
    Ref<GameObject> runningObject, tapArea, doneObject, hintObject;
    Ref<Renderer> barRenderer;
    Ref<TouchButton> button;

    float remaining = 0;
    float hintTimer = 0;
};
