/*
 * Moves and tilts the ship according to its state. Move picks one routine for the current state,
 * and the gliding ones chase `target` plus `offset`, which the steering writes. A level runs from
 * BeginApproach through StartControl to Leave. `velocity` is shared: GlideTo updates it, and both
 * the tilt under touch control and the exhaust are read from it.
 */
#include "foundation/input_layer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "progression/cards/card_manager.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"

namespace {

constexpr float controlDelay = 0.1f;
constexpr float leaveDistance = 20;

constexpr float bankDamping = 5;
// Degrees.
constexpr float bankLimit = 50;
constexpr float showcaseBankLimit = 30;
// Degrees of tilt for each unit still to go sideways: a gap of 0.05 asks for 20 degrees.
constexpr float hoverBankPerUnit = 400;
constexpr float axisBank = 50;

// The share of the remaining way that is covered in a second.
constexpr float hoverRate = 2;
// In a frame of a sixtieth of a second this covers 25 / 60, or about 0.42 of the way.
constexpr float showcaseRate = 25;
/// How far to the side the showcase ship flies before it changes cards.
constexpr float showcaseReach = 3;
// The eased approach gets ever closer without quite arriving, so this distance counts as there.
constexpr float showcaseTolerance = 0.01f;

// Kept in double because a float loses its fine steps as the time grows, which would make the
// drift jerky.
double GetHoverClock() { return Time::GetPreciseTime() * 0.9; }
float Wave(double phase) { return static_cast<float>(std::sin(phase)); }
/// Speed caps are tuned for one frame in sixty and follow the frame's length.
float InFrames(float seconds) { return seconds * Time::framesPerSecond; }

}  // namespace

// Locked is final: once in it, the ship ignores further states. The event is still raised, with
// the state that was asked for.
void PlayerShipBase::SetState(ShipState newState) {
    if (state != ShipState::Locked) state = newState;
    OnStateChanged.Raise(newState);
}

void PlayerShipBase::BeginApproach() {
    if (GameState::GetControlMode() == ControlMode::Relative) BindTouchInput();
    SetState(ShipState::Approach);
    Invoke(&PlayerShipBase::StartControl, controlDelay);
}

void PlayerShipBase::StartControl() {
    SetState(ShipState::Controlled);
    // The prologue's script decides when its guns open fire.
    if (GameState::GetLevel() != 0) EnableFiring();
    InputLayer::SetTouchEnabled(true);
    OnControlStarted.Raise();
}

void PlayerShipBase::Leave() {
    isDamageSuspended = true;
    hitSphere->SetEnabled(false);
    // Has to come before the next two calls, since ReleaseCharge sets the state to Controlled and
    // lets the guns fire again.
    if (state == ShipState::Charging) ReleaseCharge();
    SetState(ShipState::Leaving);
    DisableFiring();
    // UpdateLeaving doesn't clamp its goal, so this carries the ship out of the play area.
    target += Vector3::forward * leaveDistance;
    EndSteering();
}

void PlayerShipBase::Deactivate() {
    SetState(ShipState::Idle);
    DisableFiring();
    GetGameObject().SetActive(false);
    EndSteering();
}

// Unlike Deactivate, this leaves the state and the firing switch as they were.
void PlayerShipBase::Hide() {
    EndSteering();
    GetGameObject().SetActive(false);
}

// Takes a point relative to the camera rig, turns and shifts it into the world, clamps it there
// and returns it relative to the rig, fit for use as a local position. Each clamp works on the
// result of the one before: screen, then sides, then floor, so the floor has the last word.
Vector3 PlayerShipBase::ClampToPlayArea(Vector3 point) const {
    const GameCamera& camera = *GameCamera::Instance;
    const Vector3 rig = camera.GetRigPosition();
    const Vector3 onScreen = GameCamera::ClampToScreenWithMargin(camera.GetRotation() * point + rig, 0);
    const Vector3 within = GameCamera::KeepWithinSides(onScreen, hullHalfWidth);
    return camera.GetBaseRotation() * (GameCamera::KeepAboveFloor(within, hullReach) - rig);
}

// A charging ship still steers, so it moves first and only then updates the charge, which may
// destroy it. States not listed stand still.
void PlayerShipBase::Move() {
    switch (state) {
        case ShipState::Hover: return UpdateHover();
        case ShipState::Approach: return UpdateApproach();
        case ShipState::Controlled: return MoveUnderControl();
        case ShipState::Entry: return UpdateEntry();
        case ShipState::Leaving: return UpdateLeaving();
        case ShipState::Sweep: return UpdateSweep();
        case ShipState::Charging: MoveUnderControl(); return UpdateCharging();
        case ShipState::Showcase: return UpdateShowcase();
        default: return;
    }
}

// Waves of unrelated lengths, so that the drift never visibly repeats.
Vector3 PlayerShipBase::GetHoverPoint() const {
    const double t = GetHoverClock();
    const float swell = Wave(0.3 * t + 1);
    // The first factor stays within 1 either way and the second between -0.8 and 1.2, so after the
    // scaling by 0.3 the ship sways 0.36 at most.
    const float sway = (0.6f * swell + 0.4f * Wave(1.4 * t + 5)) * (Wave(0.1 * t) + 0.2f);
    const float surge = 0.3f * Wave(1.3 * t + 3) + 0.3f * Wave(0.7568 * t + 2);
    return Vector3{0.3f * sway, hoverHeight + 0.15f * swell, hoverDepth + 0.1f * surge} + hoverOffset;
}

void PlayerShipBase::UpdateHover() {
    const Vector3 from = GetTransform().GetLocalPosition();
    target = GetHoverPoint();
    StepBank((target.x - from.x) * hoverBankPerUnit);
    const Vector3 to = Vector3::Lerp(from, target + offset, hoverRate * Time::GetDeltaTime());
    if (GetHoverClock() > 0) velocity = (to - from) / static_cast<float>(GetHoverClock());
    GetTransform().SetLocalPosition(to);
}

void PlayerShipBase::UpdateApproach() {
    StepBank(Mathf::Lerp(bank, 0, Time::GetDeltaTime()));
    GlideTo(ClampToPlayArea(target + offset), maxSpeed * InFrames(Time::GetSmoothDeltaTime()));
}

// With axis input the target has already been advanced by one frame's step from the ship's place,
// so the ship is put right on it. In the other modes the target may be far away and the ship
// glides after it.
void PlayerShipBase::MoveUnderControl() {
    if (controlMode == ControlMode::Axis) {
        StepBank(bankOffset + axisInput.x * maxSpeed / baseSpeed * axisBank);
        GetTransform().SetLocalPosition(ClampToPlayArea(target));
    } else {
        StepBank(bankFactor * velocity.x);
        // Adding 1 makes the slowdown start at 1, so a charge begins at full speed. With a power
        // of 2, one second of charge gives 4 and leaves a quarter of the speed cap.
        const float slowdown = state == ShipState::Charging ? std::pow(chargeTime + 1, chargeSlowdownPower) : 1;
        GlideTo(ClampToPlayArea(target + offset), maxSpeed / slowdown * InFrames(Time::GetDeltaTime()));
    }
    FeedExhaust();
}

// The player can steer during the entry too. The frame in which the timer runs out still moves the
// ship.
void PlayerShipBase::UpdateEntry() {
    entryTimer -= Time::GetDeltaTime();
    if (entryTimer <= 0) SetState(ShipState::Controlled);
    MoveUnderControl();
}

void PlayerShipBase::UpdateLeaving() {
    const auto phase = static_cast<float>(std::fmod(Time::GetPreciseTime() * 0.5, 10));
    // The noise shifts the damping by about 1.5 either way around its base of 5, so the tilt
    // settles unevenly on the way out.
    StepBank(0, (Mathf::PerlinNoise(phase, phase) - 0.5f) * 3);
    GlideTo(target + offset, maxSpeed * InFrames(Time::GetDeltaTime()));
    FeedExhaust();
}

void PlayerShipBase::UpdateSweep() {
    constexpr float width = 7;
    // The ship goes back and forth between x = -3.5 and 3.5 at 2 units a second. At 5 s the travel
    // is 10, PingPong folds it to 4, and x is 0.5.
    const auto travel = static_cast<float>(std::fmod(2 * Time::GetPreciseTime(), 2 * width));
    GetTransform().SetLocalPosition({Mathf::PingPong(travel, width) - width / 2, 0, -1});
}

void PlayerShipBase::BeginShowcase(bool toNextCard) {
    showcaseSide = toNextCard;
    isShowcaseMoving = true;
    SetState(ShipState::Showcase);
}

// Plays in two legs. The ship first flies off to one side; SwitchShowcaseCard then changes the
// card and moves it to the opposite side, from where the second leg brings it to the hover point.
void PlayerShipBase::UpdateShowcase() {
    if (isShowcaseMoving) {
        target.x = showcaseSide ? -showcaseReach : showcaseReach;
    } else {
        target = GetHoverPoint() + offset;
    }
    velocity.x = -bank;
    ShowBank(showcaseBankLimit);

    const Vector3 goal = target + offset;
    const Vector3 to = Vector3::Lerp(GetTransform().GetLocalPosition(), goal, showcaseRate * Time::GetDeltaTime());
    GetTransform().SetLocalPosition(to);
    if (Vector3::Distance(goal, to) >= showcaseTolerance) return;
    if (isShowcaseMoving) return SwitchShowcaseCard();
    SetState(ShipState::Hover);
    OnShowcaseSettled.Raise();
}

void PlayerShipBase::SwitchShowcaseCard() {
    CardManager& cards = CardManager::GetInstance();
    // The selection has to change before ApplyActiveCardLook, which reads the active card.
    showcaseSide ? cards.SelectNextCard() : cards.SelectPreviousCard();
    ApplyActiveCardLook();
    OnShowcaseCardChanged.Raise();

    isShowcaseMoving = false;
    // Mirrors the exit point: a ship that left at -3 comes back in from 3.
    target.x = -target.x;
    GetTransform().SetLocalPosition(target + offset);
    for (const Ref<ParticleSystem>& effect : showcaseEffects) {
        if (!effect) continue;
        effect->Stop();
        // Drops the particles emitted on the far side, so that none hang there after the jump.
        effect->Clear();
        effect->Play();
    }
}

void PlayerShipBase::GlideTo(Vector3 goal, float speedCap) {
    Transform& own = GetTransform();
    // SmoothDamp carries its speed from call to call in `velocity`, which is why PrepareForLevel
    // sets it to zero before a new flight.
    own.SetLocalPosition(Vector3::SmoothDamp(own.GetLocalPosition(), goal, velocity, smoothTime, speedCap));
}

// The spring's value goes to `bank` unclamped; only what the model shows is limited, so the spring
// can swing past the limit and return smoothly.
void PlayerShipBase::StepBank(float bankTarget, float extraDamping) {
    bankSpring.damping = bankDamping + extraDamping;
    bankSpring.target = bankTarget;
    bankSpring.Step(Time::GetDeltaTime());
    bank = bankSpring.GetValue();
    ShowBank(bankLimit);
}

void PlayerShipBase::ShowBank(float limit) {
    // About the ship's own forward, which is the world's except where an arena's camera has turned the rig.
    const Quaternion banked = Quaternion::AngleAxis(Mathf::Clamp(-bank, -limit, limit), Vector3::forward);
    model->SetRotation(GetTransform().GetRotation() * banked);
}

void PlayerShipBase::FeedExhaust() {
    // Forward flight gives the stronger jet: a `velocity.z` of 1 yields -1.5, standing still -1,
    // and -1 yields -0.5.
    const float speed = Mathf::Lerp(-1.5f, -0.5f, Mathf::InverseLerp(-1, 1, -velocity.z));
    for (const Ref<ParticleSystem>& exhaust : exhaustParticles) exhaust->startSpeed = speed;
}
