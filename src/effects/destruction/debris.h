#pragma once

#include "platform/scripting.h"

class Renderer;

/// A piece of wreckage that tumbles down. It splashes and sinks in water, and breaks up on anything else.
class Debris : public Script {
public:
    void Describe(Schema& schema) override;
    void OnTriggerEnter(Collider& other) override;

    // What a unit hands to its wreck.
    void SetFallSpeed(float speed) { fallSpeed = speed; }
    void SetStartRotation(Quaternion rotation) { startRotation = rotation; }
    /// The share of its size that the piece loses in each second of its fall.
    void SetShrinkFactor(float factor) { shrinkFactor = factor; }

    void Flash();
    void Break();

protected:
    void Start() override;
    void Update() override;

private:
    void Fall();
    void Tumble();
    void Sink();

    Ref<GameObject> splashPrefab;
    Ref<GameObject> breakPrefab;
    /// These fall on by themselves when the piece breaks.
    List<Ref<Transform>> pieces;
    /// False once the piece has come to rest; it then lasts until it is out of sight.
    bool isFalling = true;
    Ref<Renderer> pieceRenderer;
    float killHeight = -15;
    float gravity = 3;
    /// Degrees per second.
    Vector3 spinLimitScale{0, 4, 720};
    Vector3 spinAccel{720, 720, 720};

    float forwardSpeed = 0;
    float forwardSpeedVelocity = 0;
    float fallSpeed = 0;
    float shrinkFactor = 0;
    Vector3 spinAngles;
    Vector3 spinLimit;
    Vector3 spinVelocity;
    std::optional<Quaternion> startRotation;
    /// Seconds of sinking left; negative in the air.
    float sinkTimer = -1;
};
