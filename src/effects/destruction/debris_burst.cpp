/*
 * Spawns a ring of sliding pieces and lets them run down by themselves. The spawner works once, in
 * Start: it draws a count, writes speed, deceleration and spin straight into each new piece, and
 * books its own removal. From then on a piece needs nothing from the spawner, since its Update
 * moves, spins and slows it until the speed is used up.
 */
#include "effects/destruction/debris_burst.h"

#include "foundation/display/quality_manager.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(DebrisPiece);
VELTRANE_COMPONENT(DebrisSpawner);

namespace {

/// The pieces start this far above the spawner.
constexpr float liftOff = 0.1f;

}  // namespace

void DebrisPiece::Describe(Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("deceleration", deceleration);
    schema.Field("spin", spin);
}

void DebrisPiece::Update() {
    const float seconds = Time::GetDeltaTime();
    // The script switches itself off here, so the removal is booked once. The longest particle
    // lifetime is the wait, which lets the last particles fade before the object goes.
    if (speed <= 0) {
        Invoke(&DebrisPiece::DestroySelf, GetComponent<ParticleSystem>()->startLifetime.max);
        SetEnabled(false);
    }
    Transform& own = GetTransform();
    own.Rotate({0, spin * seconds, 0});
    // The world heading is turned by the piece's rotation once more, so a piece turned 30 degrees goes off at 60.
    own.Translate(own.GetForward() * (speed * seconds));
    // A speed of 1 with a deceleration of 0.1 lasts about 10 seconds and carries the piece about 5
    // units.
    speed -= deceleration * seconds;
}

void DebrisSpawner::Describe(Schema& schema) {
    schema.Field("piecePrefab", piecePrefab).Required();
    schema.Field("effectPrefab", effectPrefab);
    schema.Field("minCount", minCount);
    schema.Field("maxCount", maxCount);
    schema.Field("speedRange", speedRange);
    schema.Field("spinRange", spinRange);
    schema.Field("deceleration", deceleration);
    schema.Field("lifetime", lifetime);
}

void DebrisSpawner::Start() {
    const int count = Random::Range(minCount, maxCount);
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    // A preset with debrisOff drops only the pieces; the effect and the timed removal still
    // follow. Having no preset counts as allowed.
    if (!(preset && preset->debrisOff) && count > 0) {
        const Vector3 start = GetTransform().GetPosition() + Vector3::up * liftOff;
        for (int index = 0; index < count; ++index) {
            const auto heading = static_cast<float>(Random::Range(0, 360));
            const Ref<DebrisPiece> piece = Instantiate(piecePrefab, start, Quaternion::Euler(0, heading, 0));
            // The piece's first Update must find this set, because a speed of 0 would end it at
            // once.
            piece->speed = Random::Range(speedRange.x, speedRange.y);
            piece->deceleration = deceleration;
            piece->spin = Random::Range(spinRange.x, spinRange.y);
        }
    }
    if (effectPrefab) Instantiate(effectPrefab, GetTransform().GetPosition(), GetTransform().GetRotation());
    Invoke(&DebrisSpawner::DestroySelf, lifetime);
}
