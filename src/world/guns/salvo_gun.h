#pragma once

#include <limits>

#include "world/guns/gun_base.h"

/// A gun whose every shot is a volley: `volleyCount` rounds, `volleyStep` seconds apart.
/// The unit's fire interval is the time from one volley to the next.
class SalvoGun : public GunBase {
public:
    void Describe(Schema& schema) override;

    void SetFireInterval(float interval) override { volleyInterval = volleyTimer = interval; }
    void SetStartDelay(float delay) override;
    /// Starts a volley at once.
    void Fire() override;
    virtual void ResetVolley();

protected:
    void Start() override;
    void Update() override;
    void HandleLevelCompleted() override;

    virtual void FireRound() = 0;
    // One of these two counts the volley against the burst.
    virtual void OnVolleyStarted() {}
    virtual void OnVolleyEnded() { CountBurstShot(); }

    /// Below 1 the volley never ends.
    int volleyCount = 1;
    float volleyStep = 0.1f;
    int volleyLeft = 0;

private:
    static constexpr float never = std::numeric_limits<float>::infinity();

    void ContinueVolley();
    void StartVolley();

    float volleyInterval = never;
    float volleyTimer = never;
    float volleyDelay = 0;
};
