/*
 * Moves one loose piece through states held in isFalling and sinkTimer. While it falls with a
 * negative timer it drifts, drops, shrinks and tumbles; a trigger then either breaks it or makes a
 * splash and sets the timer, so that Update sinks it instead. When the timer runs out, isFalling
 * is cleared and the piece stays put until its renderer is out of view. Reaching killHeight
 * destroys it in each of these states. Break frees the pieces below and leaves each with a Debris
 * of its own.
 */
#include "effects/destruction/debris.h"

#include "effects/damage/hit_flash.h"
#include "foundation/game_state.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

VELTRANE_COMPONENT(Debris);

namespace {

constexpr float driftSpeed = 0.5f;
constexpr float driftSmoothTime = 2;
constexpr float sinkSmoothTime = 0.5f;
constexpr float sinkSeconds = 5;
/// The share of the fall speed that is left in water.
constexpr float sinkFactor = 0.1f;
constexpr float flashSeconds = 0.1f;

}  // namespace

void Debris::Describe(Schema& schema) {
    schema.Field("splashPrefab", splashPrefab);
    schema.Field("breakPrefab", breakPrefab);
    schema.Field("pieces", pieces);
    schema.Field("isFalling", isFalling);
    schema.Field("pieceRenderer", pieceRenderer);
    schema.Field("killHeight", killHeight);
    schema.Field("gravity", gravity);
    schema.Field("spinLimitScale", spinLimitScale);
    schema.Field("spinAccel", spinAccel);
    schema.Method("Flash", &Debris::Flash);
    schema.Method("Break", &Debris::Break);
}

void Debris::Start() {
    if (!pieceRenderer) pieceRenderer = GetComponent<Renderer>();
    // A rotation that is already set is kept. Tumble applies the whole spin to it anew in each
    // frame, so it must be set before the first Fall.
    if (!startRotation) startRotation = GetTransform().GetRotation();
    if (!isFalling) return;
    spinLimit = Vector3::Scale(Random::OnUnitSphere(), spinLimitScale);
    if (Random::Value() <= 0.5f) {
        spinLimit = -spinLimit;
        spinAccel = -spinAccel;
    }
}

void Debris::Update() {
    if (!isFalling) {
        // For a piece without a renderer this test is skipped, which leaves killHeight as Update's
        // only way to remove it.
        if (pieceRenderer && !pieceRenderer->IsVisible()) Destroy(GetGameObject());
    } else if (sinkTimer < 0) {
        Fall();
    } else {
        Sink();
    }
    if (GetTransform().GetPosition().y <= killHeight) Destroy(GetGameObject());
}

void Debris::Fall() {
    const float seconds = Time::GetDeltaTime();
    Transform& self = GetTransform();
    // The forward direction is the one the last Tumble left, so the drift turns with the piece.
    self.Translate((self.GetForward() * forwardSpeed + Vector3::down * fallSpeed) * seconds, Space::World);
    // The clamp lets a long frame shrink the piece to nothing but not to a negative scale. A
    // shrinkFactor of 0.2 over 0.1 s leaves 0.98 of the size.
    self.SetLocalScale(self.GetLocalScale() * Mathf::Clamp01(1 - shrinkFactor * seconds));
    forwardSpeed = Mathf::SmoothDamp(forwardSpeed, driftSpeed, forwardSpeedVelocity, driftSmoothTime);
    fallSpeed += gravity * seconds;
    Tumble();
}

void Debris::Tumble() {
    spinAngles += spinVelocity * Time::GetDeltaTime();
    spinVelocity += spinAccel * Time::GetDeltaTime();
    // A negative limit flips the spin in every frame, so the piece only shudders about that axis.
    for (int axis = 0; axis < 3; ++axis) {
        spinVelocity[axis] = Mathf::Clamp(spinVelocity[axis], -spinLimit[axis], spinLimit[axis]);
    }
    GetTransform().SetRotation(*startRotation * Quaternion::Euler(spinAngles));
}

void Debris::Sink() {
    // The stored fallSpeed is not changed, so a piece that came in at 10 sinks at a steady 1 unit
    // a second while its forward speed eases to 0.
    const Vector3 drift = GetTransform().GetForward() * forwardSpeed + Vector3::down * (fallSpeed * sinkFactor);
    GetTransform().Translate(drift * Time::GetDeltaTime(), Space::World);
    forwardSpeed = Mathf::SmoothDamp(forwardSpeed, 0, forwardSpeedVelocity, sinkSmoothTime);
    sinkTimer -= Time::GetDeltaTime();
    // Has to be cleared here, since a timer below 0 would otherwise send Update back to Fall.
    if (sinkTimer <= 0) isFalling = false;
}

void Debris::OnTriggerEnter(Collider& other) {
    // Sinking takes both the layer from GetLayer0 and a splashPrefab; without either, the piece
    // breaks.
    if (other.GetGameObject().GetLayer() != GameState::GetLayer0() || !splashPrefab) return Break();
    Instantiate(splashPrefab, GetTransform().GetPosition(), Quaternion::identity);
    // Collisions are turned off so that another trigger does not break the sinking piece or start
    // its timer again.
    if (const Ref collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (const Ref body = GetComponent<Rigidbody>()) body->detectCollisions = false;
    sinkTimer = sinkSeconds;
}

void Debris::Flash() {
    if (const Ref flash = GetComponent<HitFlash>()) flash->FlashFor(flashSeconds);
}

void Debris::Break() {
    if (breakPrefab) Instantiate(breakPrefab, GetTransform().GetPosition(), Quaternion::identity);
    // When this object is the top of its hierarchy, pieces left below it would be destroyed with it.
    const Ref<Transform> newParent = GetTransform().GetParent() ? &GetTransform().GetRoot() : nullptr;
    for (const Ref<Transform>& piece : pieces) {
        if (!piece) continue;
        piece->SetParent(newParent);
        // A piece that already has a Debris keeps the settings made on it; one without gets a new
        // Debris with the class's defaults.
        if (const Ref debris = piece->GetComponent<Debris>()) {
            debris->SetEnabled(true);
        } else {
            piece->GetGameObject().AddComponent<Debris>();
        }
    }
    Destroy(GetGameObject());
}
