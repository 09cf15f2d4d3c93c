#pragma once

#include "ui/screen_base.h"

/// Loads the selected level's scene afresh, on its one button or on the back request.
class SceneReloadScreen : public ScreenBase {
public:
    void PlayClickSound() override;

protected:
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void BeginReload();
    void OnCovered();
};
