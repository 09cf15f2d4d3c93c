#pragma once

#include "ship/player_ship_base.h"

/// An escort that follows a ship on springs, fires when it fires and dies with it. Nothing else can hurt it.
class WingmanShip : public PlayerShipBase {
public:
    void Describe(Schema& schema) override;

    /// Called once, right after the wingman is created, with its place beside the leader's model.
    void Attach(PlayerShipBase& ship, Vector3 offset);
    void SetPixelMode(bool on);

    bool IgnoresShots() const override { return true; }
    void Explode() override;
    // It takes no input and no part in the start of a level.
    void BindTouchInput() override {}
    void UnbindTouchInput() override {}
    void PrepareForLevel() override {}
    void Leave() override { Deactivate(); }

protected:
    void Awake() override;
    /// Its contacts are taken once it has followed its leader, late in the frame.
    void Update() override { UpdateFlight(); }
    void LateUpdate() override;
    void SetupWeapons() override;
    void SetupAddons() override;
    void ApplyCardLook(const Card& card) override;

private:
    Vector3 GetFollowPoint() const { return leaderModel->GetPosition() + followOffset; }
    void Follow();
    float Pull(SpringValue& spring, float goal) const;
    void RestSprings();
    void OnLeaderExploded(PlayerShipBase& ship);
    void OnLeaderStateChanged(ShipState leaderState);
    void OnLeaderChargeAvailable(bool on);

    Ref<Renderer> modelRoot;
    /// Takes on the scale and rotation of `modelRoot`.
    Ref<Transform> modelCopy;
    float springDamping = 19;
    float springStiffness = 400;
    /// Upgrade levels; 0 or less means none.
    int gunLevel = 7;
    int magnetLevel = 0;

    Ref<PlayerShipBase> leader;
    Ref<Transform> leaderModel;
    Vector3 followOffset;
    SpringValue springX;
    SpringValue springZ;
    /// 1 holds the wingman exactly in its place; 0 leaves it to the springs.
    float followBlend = 0;
};
