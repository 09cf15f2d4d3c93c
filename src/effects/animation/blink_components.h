#pragma once

#include "platform/math/color.h"
#include "platform/scripting.h"

class ColorFade;
class Renderer;

/// Changes a look every `period` scaled seconds, until it has come back to rest `count` times.
/// Enabled only while it blinks. Targets that are unset or destroyed are skipped.
class BlinkBase : public Script {
public:
    /// Raised by stopping too. A handler may start the blink again.
    Event<> OnFinished;

    void Describe(Schema& schema) override;

    /// Restores the resting look. Does nothing when idle.
    void Stop();
    bool IsRunning() const { return IsEnabled(); }
    /// Since the last change.
    float GetElapsed() const { return elapsed; }

    int count = 3;
    float period = 0;

protected:
    void Awake() override;
    void Update() override;

    void Begin(float alreadyElapsed = 0);
    void Finish();
    virtual bool IsAtRest() const = 0;
    virtual void ShowLook(bool atRest) = 0;

private:
    bool loop = false;

    float elapsed = 0;
    int counter = 0;
};

/// Hides and shows one object.
class SingleBlink : public BlinkBase {
public:
    void Describe(Schema& schema) override;
    /// Leaves the target as it is, so showing a hidden one counts as the first blink.
    void StartBlink() { Begin(); }

    Ref<GameObject> target;

private:
    bool IsAtRest() const override { return !target || target->IsActiveSelf(); }
    void ShowLook(bool atRest) override;
};

/// Hides and shows a group of objects.
class BlinkComponent : public BlinkBase {
public:
    void Describe(Schema& schema) override;
    void StartBlink();
    /// Does nothing when idle.
    void StopAndSetActive(bool active);
    void SetAllActive(bool active);

    List<Ref<GameObject>> targets;

private:
    bool IsAtRest() const override { return visible; }
    void ShowLook(bool atRest) override;

    bool visible = true;
};

/// Swaps the colour of renderers between two, and rests on the first.
class ColorBlink : public BlinkBase {
public:
    void Describe(Schema& schema) override;

    /// Applies no colour before the start delay and one period have passed.
    void Start(Color first, Color second);
    /// Takes over the phase of another blink, and applies its colour at once.
    void ResumeFrom(bool isFirstShown, float alreadyElapsed, Color first, Color second, float delay);
    bool IsShowingFirst() const { return showingFirst; }
    float GetDelayLeft() const { return delayLeft; }

    List<Ref<Renderer>> renderers;

protected:
    using Script::Start;
    void Update() override;

private:
    bool IsAtRest() const override { return showingFirst; }
    void ShowLook(bool atRest) override;

    /// When set, the colours take on its transparency.
    Ref<ColorFade> fade;
    float startDelay = 0;

    float delayLeft = 0;
    Color firstColour;
    Color secondColour;
    bool showingFirst = true;
};
