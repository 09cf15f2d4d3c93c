#pragma once

#include "world/pickups/pickup_base.h"

// Each class has events of its own, so that only its consumer reacts. They follow those of PickupBase.

/// Gives `Kind` its own OnCollected.
template <class Kind>
class AnnouncedPickup : public PickupBase {
public:
    static inline Event<Kind&> OnCollected;

    void Collect(PlayerShipBase& ship) override {
        PickupBase::Collect(ship);
        OnCollected.Raise(static_cast<Kind&>(*this));
    }
};

/// Gives `Kind` its own OnSpawned as well.
template <class Kind>
class RewardPickup : public AnnouncedPickup<Kind> {
public:
    static inline Event<Kind&> OnSpawned;

protected:
    void Awake() override {
        PickupBase::Awake();
        OnSpawned.Raise(static_cast<Kind&>(*this));
    }
};

/// Plays no collect sound, and raises its OnCollected before it despawns.
template <class Kind>
class SilentPickup : public PickupBase {
public:
    static inline Event<Kind&> OnCollected;
    static inline Event<Kind&> OnSpawned;
    static inline Event<Kind&> OnDestroyed;

    void Collect(PlayerShipBase& /*ship*/) override {
        RaiseCollected();
        OnCollected.Raise(static_cast<Kind&>(*this));
        Despawn();
    }

protected:
    void Awake() override {
        PickupBase::Awake();
        OnSpawned.Raise(static_cast<Kind&>(*this));
    }
    void OnDestroy() override { OnDestroyed.Raise(static_cast<Kind&>(*this)); }
};

class ItemPickup : public RewardPickup<ItemPickup> {};

class CardPickup : public RewardPickup<CardPickup> {};

/// Worth its points and nothing else.
class PlainPickup : public SilentPickup<PlainPickup> {};

/// A shield charge.
class AddonPickup : public AnnouncedPickup<AddonPickup> {};

/// A beam charge.
class PowerPickupA : public AnnouncedPickup<PowerPickupA> {};

/// A blast charge.
class PowerPickupB : public AnnouncedPickup<PowerPickupB> {};

/// Extra lives.
class ScorePickup : public AnnouncedPickup<ScorePickup> {};

class MagnetPickup : public AnnouncedPickup<MagnetPickup> {};

/// A level for the side weapon.
class ShipPickupA : public AnnouncedPickup<ShipPickupA> {};

/// A level for the main guns.
class ShipPickupB : public AnnouncedPickup<ShipPickupB> {};

/// A coin. The sound bank plays its collect sound, as a rising scale.
class ShipPickupC : public SilentPickup<ShipPickupC> {
protected:
    void Awake() override;
};

/// Heals by its amount, or pays extra points to a ship that needs no healing.
class HealthPickup : public PickupBase {
public:
    static inline Event<HealthPickup&, PlayerShipBase&> OnCollected;

    void Describe(Schema& schema) override;
    void Collect(PlayerShipBase& ship) override;

private:
    int fullHealthScore = 0;
    Ref<GameObject> fullHealthSound;
    Ref<GameObject> healSound;
};
