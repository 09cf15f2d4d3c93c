#pragma once

#include "ui/screen_base.h"

/// A page that the settings open. Its button "Back" and the back request lead there again, behind the curtain.
class ReturnScreen : public ScreenBase {
public:
    void PlayClickSound() override { CoverAndReturnWithSound(); }
    void CoverAndReturn();
    void CoverAndReturnWithSound();

protected:
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void OnCurtainCovered();
};
