#pragma once

#include "platform/scripting.h"

class Renderer;

/// A trail that stays in the world where its shot left it, with its texture sliding along it. Once the shot is gone it
/// is cut where the texture has got to, and slides on at another speed.
class DetachedTrail : public Script {
public:
    void Describe(Schema& schema) override;

    /// The shot that the trail belongs to.
    void SetTarget(Ref<Transform> value) { target = value; }
    bool IsReleased() const { return released; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Renderer> trailRenderer;
    /// Texture widths a second.
    float scrollSpeed = 0;
    /// Turns the texture's offset into the shader's cut position.
    float cutFactor = 0;
    /// Multiplies the speed once, when the shot is gone.
    float releaseSpeedFactor = 0;
    Ref<Transform> target;
    bool released = false;
};
