#pragma once

#include "screens/settings/return_screen.h"

class LocalizedText;
class TextMesh;

/// A text that rolls upwards and can be dragged, and the code under which the server knows this device's save.
class DeviceInfoScreen : public ReturnScreen {
public:
    void Describe(Schema& schema) override;
    void Open() override;
    void ShowDeviceCode();

    bool TouchBegan(int touchId, Camera& camera, Vector3 position) override;
    bool TouchMoved(int touchId, Camera& camera, Vector3 position) override;
    bool TouchEnded(int touchId, Camera& camera, Vector3 position) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float GetHeight() const { return panel->GetLocalPosition().y; }
    void SetHeight(float y) { panel->SetLocalPosition({startPosition.x, y, startPosition.z}); }

    Ref<Transform> panel;
    float scrollSpeed = 1;
    /// The height above which the panel starts again.
    float topLimit = 1;
    Ref<TextMesh> codeText;
    /// Says what the code is for, or where the progress is kept when no server keeps a copy.
    Ref<LocalizedText> savesText;

    /// Local, since the manager moves screens in depth.
    Vector3 startPosition;
    /// Set during a drag.
    std::optional<Vector3> lastTouchPosition;
};
