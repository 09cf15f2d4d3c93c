/*
 * Waits until the camera is close, then pays its coins through BonusDropper and destroys itself.
 * Update tests a stored distance step before the real distance, so the step must be refreshed
 * whenever the cache moves.
 */
#include "world/pickups/coin_cache.h"

#include "foundation/game_config.h"
#include "foundation/game_state.h"
#include "platform/graphics/gizmos.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"

VELTRANE_COMPONENT(CoinCache);

void CoinCache::Describe(Schema& schema) {
    schema.Field("coinValue", coinValue);
    schema.Field("triggerDistance", triggerDistance);
    schema.Field("coinScatter", coinScatter);
}

// Rounds down after scaling: 7 coins at a factor of 1.5 give 10.5, so 10.
int CoinCache::GetCoinValue() const {
    return GetCoinValueScaled(GameConfig::GetInstance().GetReferenceByIndex(GameState::GetLevelSetting()).coinFactor);
}

void CoinCache::StoreDistanceStep() {
    if (GameCamera::Instance) distanceStep = GameCamera::Instance->ScaleToPixels(GetTransform().GetPosition().z);
}

void CoinCache::Update() {
    constexpr int farSteps = 15;
    const GameCamera& camera = *GameCamera::Instance;
    // A step of 120 against the camera's 100 is 20 ahead, more than 15, so the cache keeps
    // waiting.
    if (distanceStep - camera.distanceStep > farSteps) return;
    const Vector3 position = GetTransform().GetPosition();
    // With a distance of 5, a cache at z 30 bursts once the camera has passed z 25, not when it is
    // exactly there.
    if (position.z - camera.GetPosition().z >= triggerDistance) return;
    BonusDropper::Instance->DropCoins(GetCoinValue(), true, position, coinScatter);
    Destroy(GetGameObject());
}

void CoinCache::OnDrawGizmos() {
    const Vector3 position = GetTransform().GetPosition();
    const Vector3 triggerPoint = position - Vector3::forward * triggerDistance;
    Gizmos::color = Color::yellow;
    Gizmos::DrawWireSphere(position, 0.5f);
    Gizmos::DrawLine(position, triggerPoint);
    Gizmos::DrawWireSphere(triggerPoint, 0.1f);
}
