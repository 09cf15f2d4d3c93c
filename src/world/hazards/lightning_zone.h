#pragma once

#include "world/hazards/hazard_zone.h"

class LineRenderer;

/// One bolt of a LightningZone: a line with a wandering middle and a texture of four frames, one above the other.
class ZoneBolt : public Script {
public:
    void Describe(Schema& schema) override;

    void Init(Transform& from, Transform& to);
    /// The bolt lingers for 0.1 s.
    void Stop();

protected:
    void Start() override;
    void Update() override;

private:
    void NextFrame();
    void Hide();

    Ref<LineRenderer> lineRenderer;
    float frameInterval = 0.05f;
    float intervalVariance = 0;
    float jitterScale = 0;
    float maxOffset = 1;

    Ref<Transform> source;
    Ref<Transform> target;
    int frame = 0;
    float frameTimer = 0;
    Vector3 midOffset;
    Vector3 jitterVelocity;
};

/// Strikes the ship with bolts from two sources.
class LightningZone : public HazardZone {
public:
    void Describe(Schema& schema) override;

    void DisablePermanently() { StopForGood(); }
    /// Changes from the zone's own collider to the alternate one.
    void SwapColliders();

protected:
    void Start() override;
    void ShowAttack(Transform& victim) override;
    void HideAttack() override;

private:
    List<Ref<Transform>> sources;
    Ref<ZoneBolt> boltPrefab;
    /// At least 2.
    int boltCount = 2;
    Ref<Collider> alternateCollider;

    List<Ref<ZoneBolt>> bolts;
};
