#pragma once

#include "ui/screen_base.h"

/// Covers a level that is over, and hands over to the screens that follow it.
class SceneStartScreen : public ScreenBase {
public:
    /// The level is covered. True when a boss model waits to be presented before the results.
    static inline Event<bool> OnStarting;

    void Describe(Schema& schema) override;
    void OpenSelf();

protected:
    void OnEnable() override;
    void OnShown() override;

private:
    /// Without it the screen never opens by itself.
    Ref<GameObject> handOverObject;
    bool startedFlag = true;
};
