#pragma once

#include "ship/weapons/levelled_weapon_base.h"

class BeamProjectile;
class Rotator;

struct SpecialBeamPattern : ShotPattern {
    Ref<BeamProjectile> sidePrefab;

    void Describe(Schema& schema);
};

/// The beam that fires while its button is held. Each second that it begins costs one unit of energy.
class SpecialWeapon : public LevelledWeaponBase {
public:
    Event<> OnStarted;
    Event<> OnStopped;
    static inline Event<SpecialWeapon&> OnAnyStarted;
    static inline Event<SpecialWeapon&> OnAnyStopped;
    /// A further unit of energy was spent.
    static inline Event<SpecialWeapon&> OnAnyTick;

    void Describe(Schema& schema) override;
    void SetLevel(int upgradeLevel) override;
    int GetTierCount() const override { return tiers.Count(); }
    /// A press of the button.
    void Fire() override;
    void FireForMainShip();
    void Stop();

    bool IsActive() const { return isFiring || tickTimer > 0; }
    bool HasEnergy() const { return energy > 0; }
    /// How full the store is, 0 to 1, counting what is left of the running second.
    float GetProgress() const { return Mathf::Clamp01((energy + tickTimer) / maxEnergy); }
    float GetEnergy() const { return energy; }
    void SetEnergy(float value) { energy = value; }
    void SetEnergyFraction(float fraction) { energy = Mathf::Clamp01(fraction) * maxEnergy; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void HandleLevelCompleted() override;
    void HandleLevelWon() override;

private:
    struct SideBeam {
        /// -1 on the left, 1 on the right.
        float side;
        Ref<BeamProjectile> beam;
        Ref<Rotator> turner;
    };

    void OnButtonPressed(int touchId, Ref<PlayerShipBase> ship);
    void OnButtonReleased(Ref<PlayerShipBase> ship);
    void OnPickupCollected();
    void IgnoreButton();

    void RefreshBeams();
    void ReplaceBeam(Ref<BeamProjectile>& beam, Ref<BeamProjectile> prefab) const;
    void OpenBeams();
    void OpenBeam(BeamProjectile& beam, float yaw, float damageShare) const;
    void CloseBeams();
    void MoveBeams();
    void CountDownTick();
    void StoreEnergy(float value);

    Ref<GameObject> emptyClip;
    List<SpecialBeamPattern> tiers;
    float maxEnergy = 3;
    /// Degrees at which the side beams open, at which they turn back, and that they turn in a second.
    float sideAngle = 0;
    float sweepLimit = 20;
    float sweepRate = 15;
    /// Both the seconds of one tick and the energy it costs.
    float tickInterval = 1;

    /// The button is held.
    bool isFiring = false;
    float energy = 0;
    /// Above 0 while the beams run.
    float tickTimer = 0;
    Ref<BeamProjectile> centreBeam;
    std::array<SideBeam, 2> sideBeams{{{.side = -1}, {.side = 1}}};
};
