#pragma once

#include "platform/scripting.h"

class LineRenderer;
class Renderer;

/// A trail that stays in the world where its shot left it, with its texture sliding along it. It stands apart from
/// its shot, so that it outlives it, and follows the shot's path while the shot flies: it keeps to the shot's pose,
/// where its particles are born, and lays a ribbon behind it when its renderer is a line. Once the shot is gone it is
/// cut where the texture has got to, and slides on at another speed.
class DetachedTrail : public Script {
public:
    /// After its shot, which attaches it and names itself as the target before the trail lets go.
    static constexpr int startOrder = 10;

    void Describe(Schema& schema) override;

    /// The shot that the trail belongs to.
    void SetTarget(Ref<Transform> value);
    bool IsReleased() const { return released; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void TakeOffset();
    void LayRibbon(LineRenderer& line, Vector3 head) const;

    Ref<Renderer> trailRenderer;
    /// Texture widths a second.
    float scrollSpeed = 0;
    /// Turns the texture's offset into the shader's cut position.
    float cutFactor = 0;
    /// Multiplies the speed once, when the shot is gone.
    float releaseSpeedFactor = 0;
    /// World units between two points of a ribbon.
    float pointSpacing = 0.15f;
    /// The most points that a ribbon keeps; the oldest go first.
    int pointCount = 24;
    Ref<Transform> target;
    bool released = false;
    /// Where the trail sits on its shot.
    Vector3 offsetPosition;
    Quaternion offsetRotation = Quaternion::identity;
};
