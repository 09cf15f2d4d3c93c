#pragma once

#include "platform/scripting.h"

/// Bursts into coins when the camera comes near.
class CoinCache : public Script {
public:
    void Describe(Schema& schema) override;

    /// At the current difficulty.
    int GetCoinValue() const;
    int GetCoinValueScaled(float factor) const { return Mathf::FloorToInt(static_cast<float>(coinValue) * factor); }
    /// Call it after moving the cache.
    void StoreDistanceStep();

    void OnDrawGizmos() override;

protected:
    void Awake() override { StoreDistanceStep(); }
    void Start() override { StoreDistanceStep(); }
    void Update() override;

private:
    int coinValue = 0;
    float triggerDistance = 5;
    float coinScatter = 1;
    int distanceStep = 0;
};
