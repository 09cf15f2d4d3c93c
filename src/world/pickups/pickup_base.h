#pragma once

#include "platform/scripting.h"
#include "world/pickups/pickup_kind.h"

class Collider;
class PlayerShipBase;

/// A collectible that scatters over the play plane, comes to rest and is left behind unless the main ship touches it.
/// It has no effect of its own: others listen to its events.
class PickupBase : public Script {
public:
    static inline Event<PickupBase&> OnCollected;
    /// Collected or left behind.
    static inline Event<PickupBase&> OnDespawned;
    /// A pickup that exists before the level starts is announced again when it does.
    static inline Event<PickupBase&> OnSpawned;

    void Describe(Schema& schema) override;

    /// Launches a fresh drop, which then cannot be collected for 0.1 s.
    void Enable();
    virtual void Collect(PlayerShipBase& ship);
    void Despawn();

    Vector3 GetPosition() const { return GetTransform().GetPosition(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    bool IsActive() const { return GetGameObject().IsActiveSelf(); }

    void OnTriggerEnter(Collider& other) override;

    PickupKind kind = PickupKind::None;
    float scatterSpeed = 1;
    /// An effect that the object pool lists.
    Ref<GameObject> collectEffect;
    /// A sound prefab.
    Ref<GameObject> collectSound;
    float damping = 1;
    /// A heavier pickup follows the magnet more slowly.
    float magnetWeight = 1;
    Vector3 velocity;
    /// Points for every pickup, and also the health or lives of those that give them.
    int amount = 0;

protected:
    void Awake() override;
    void Start() override { Scatter(); }
    void Update() override;

    virtual void Scatter();
    void RaiseCollected() { OnCollected.Raise(*this); }
    void RaiseSpawned() { OnSpawned.Raise(*this); }
    void SetColliderEnabled(bool on);
    void EnableCollider() { SetColliderEnabled(true); }

private:
    void Drift();

    Ref<Collider> pickupCollider;
    bool launched = false;
    bool despawned = false;
};
