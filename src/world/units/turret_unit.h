#pragma once

#include "world/units/unit_base.h"

/// `LateUpdate` suits a turret whose base is moved by an animation.
enum class TurretAimMode { Update = 0, LateUpdate = 1, Never = 2 };

/// A unit with a turret that turns after the ship, leading its aim against the scrolling.
class TurretUnit : public UnitBase {
public:
    static Ref<Transform> GetShipTransform();
    /// Where to aim from `pivot` so that a shot meets a target that scrolls with the camera.
    static Vector3 PredictAim(Vector3 pivot, Vector3 targetPosition, float shotSpeed, float barrelLength);

    void Describe(Schema& schema) override;

    void StartTracking();
    void StopTracking();
    void Arm();
    void SetTurretActive(bool on);

    void OnDrawGizmos() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Die(bool byDamage, Vector3 position) override;
    void Setup(int difficulty) override;

private:
    void Aim(float depthLimit);
    bool IsTargetWithin(float depthLimit) const;
    Vector3 ChooseAimPoint(Vector3 pivot) const;
    /// From -1, hard left, to 1.
    float GetDeflection(Vector3 toTarget) const;
    void Turn(float deflection);

    /// Degrees a second at full deflection.
    Vector2 turnGainRange{160, 180};
    Vector2 smoothTimeRange{0.4f, 0.6f};
    /// Seconds from each enabling until the guns work.
    float armDelay = 0;

    // What the aim reads every frame comes last, on the script's last lines, which the walk over the scripts asks the
    // cache for ahead of it, in the order it is read.
    TurretAimMode aimMode = TurretAimMode::Update;
    bool tracking = false;
    bool armed = true;
    /// Measures the aim at the first gun's anchor and turns the turret in world space.
    bool anchorReference = false;
    Ref<Transform> target;
    Ref<Transform> turret;
    /// The first mount's gun and anchor, copied when the guns are mounted, so that the aim asks for their lines at
    /// once instead of after the mounts' own line, which lies elsewhere in the heap.
    Ref<GunBase> aimGun;
    Ref<Transform> aimAnchor;
    float turnGain = 0;
    float angularVelocity = 0;
    float smoothTime = 0.5f;
    Vector3 aimPoint;
};
