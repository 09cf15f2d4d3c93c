#pragma once

#include "platform/scripting.h"

class Camera;

/// The part of the screen that play uses, in pixels, and a dark backdrop camera behind it. The camera on its own
/// object is narrowed to that part.
class PlayfieldViewport : public Script {
public:
    static float GetLeft() { return 0; }
    static float GetWidth();
    static float GetRight() { return GetLeft() + GetWidth(); }

    void Describe(Schema& schema) override;
    /// The next start makes a new backdrop.
    void ForgetBackdrop() { backdropCamera = nullptr; }

protected:
    void Start() override;

private:
    Ref<Camera> backdropCamera;
};
