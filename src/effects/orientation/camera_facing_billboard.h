#pragma once

#include "platform/scripting.h"

/// Keeps facing the gameplay camera while the camera is behind it, turning only about its own x axis. In an arena it
/// takes the camera's own rotation.
class CameraFacingBillboard : public Script {
public:
    /// The gameplay camera's transform when there is one, else the main camera's; null without either.
    static Ref<Transform> FindViewingCamera();

protected:
    void Update() override;
};
