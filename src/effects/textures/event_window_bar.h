#pragma once

#include "platform/scripting.h"

class Renderer;

/// A bar that drains while a time-limited event runs and fills while the next one is awaited. Its object is mirrored
/// during the event, so that it drains toward the other side.
class EventWindowBar : public Script {
public:
    void Describe(Schema& schema) override;

    /// 0 is empty and 1 full.
    void SetProgress(float value);
    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Ref<GameObject> barObject;
    /// Its main texture is a half-filled bar, which slides.
    Ref<Renderer> barRenderer;
};
