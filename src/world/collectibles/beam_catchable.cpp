/*
 * Runs a rescue from its placing to its removal. Update opens or closes the activation window by
 * the camera's progress and then, while the level runs, steps the beam against the nearest ship:
 * FillBeam counts down in range, BreakBeam flickers and resets out of range, and PullIn draws the
 * body in once caught is set. From then on, leaving the radius no longer breaks the beam, and
 * PullIn ends by paying out and destroying the object. The mood sheet is driven from the same Step
 * and shares lifeTime and caught with the beam.
 */
#include "world/collectibles/beam_catchable.h"

#include "effects/meshes/line_mesh.h"
#include "effects/meshes/radial_fill_mesh.h"
#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "online/notifications/reminder_scheduler.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/renderer.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "world/collectibles/beam_flicker.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"

VELTRANE_COMPONENT(BeamCatchable);

namespace {

// The activation window, in the camera's distance steps.
constexpr int stepsAhead = 14;
// With activationStep at 100 and activationBelow at 0, the window spans the camera's steps 86 to
// 110; an activationBelow of 3 opens it at 89 instead.
constexpr int stepsBehind = 10;

constexpr float pullSmoothTime = 0.1f;
// The damped distance nears 0 ever more slowly, so the pull counts as done here.
constexpr float aboardDistance = 0.5f;
constexpr int extraCoinsPerLevel = 50;
constexpr float extraCoinScatter = 2;

/// The wingman wins a tie.
Ref<PlayerShipBase> FindNearestShip(Vector3 position) {
    // With either ship missing the answer is main, which may itself be null, so Update tests the
    // result.
    const Ref<PlayerShipBase> main = PlayerShipBase::mainShip;
    const Ref<PlayerShipBase> second = PlayerShipBase::secondShip;
    if (!main || !second) return main;
    return Vector3::Distance(main->GetPosition(), position) < Vector3::Distance(second->GetPosition(), position)
               ? main
               : second;
}

}  // namespace

void BeamColourKey::Describe(Schema& schema) {
    schema.Field("time", time);
    schema.Field("colour", colour);
}

void BeamCatchable::Describe(Schema& schema) {
    schema.Field("scorePoints", scorePoints);
    schema.Field("collectEffect", collectEffect);
    schema.Field("turnPivot", turnPivot).Required();
    schema.Field("body", body).Required();
    schema.Field("sheetObject", sheetObject).Required();
    schema.Field("appearDelayRange", appearDelayRange);
    schema.Field("warnTimeRange", warnTimeRange);
    schema.Field("warnGradient", warnGradient);
    schema.Field("warnRate", warnRate);
    schema.Field("growCurveA", growCurveA).Required();
    schema.Field("growRateA", growRateA);
    schema.Field("growCurveB", growCurveB).Required();
    schema.Field("growRateB", growRateB);
    schema.Field("moods", moods);
    schema.Field("leaveTimeRange", leaveTimeRange);
    schema.Field("hideOnCatch", hideOnCatch);
    schema.Field("extraObject", extraObject);
    schema.Field("beamMesh", beamMesh).Required();
    schema.Field("line", line).Required();
    schema.Field("catchRadius", catchRadius);
    schema.Field("catchTime", catchTime);
    schema.Field("breakSound", breakSound);
    schema.Field("startSound", startSound);
    schema.Field("beamColours", beamColours).Required();
    schema.Field("notCounted", notCounted);
    schema.Field("materials", materials);
    schema.Field("materialTarget", materialTarget);
    schema.Field("turnSpeedRange", turnSpeedRange);
    schema.Field("turnSmoothRange", turnSmoothRange);
    schema.Field("idleAnimations", idleAnimations);
    schema.Field("lineOffset", lineOffset);
    schema.Field("extraReward", extraReward);
}

Vector3 BeamCatchable::GetPosition() const { return body ? body->GetPosition() : GetTransform().GetPosition(); }

void BeamCatchable::Start() {
    // The factors scale the described values in place, so this has to come before catchRemaining
    // is taken from catchTime.
    catchRadius *= ItemStore::GetInstance().GetItemFactorS();
    catchTime *= ItemStore::GetInstance().GetItemReduction();
    catchRemaining = catchTime;

    loopSource = GetComponent<AudioSource>();
    beamRenderer = beamMesh->GetComponent<Renderer>();
    lineRenderer = line->GetComponent<Renderer>();
    // Step gives the line its points as world offsets from this object's position, which would be
    // turned along with any rotation of the line.
    line->GetTransform().SetRotation(Quaternion::identity);
    if (extraObject) {
        extraRenderer = extraObject->GetComponent<Renderer>();
        // Uses the local rotation as the world one, which drops whatever the parents' rotation
        // adds.
        extraObject->GetTransform().SetRotation(extraObject->GetTransform().GetLocalRotation());
    }
    SetRenderersEnabled(false);
    StartLook();
    PlaceWindow();

    // The window is placed again when the level starts, for wherever the body is by then.
    LevelManager::OnLevelStarted.Add(this, &BeamCatchable::PlaceWindow);
    LevelManager::OnResultsSaved.Add(this, &BeamCatchable::StopBeam);
    LevelManager::OnLevelCompleted.Add(this, &BeamCatchable::StopBeam);
}

void BeamCatchable::OnDestroy() { OnRemoved.Raise(*this); }

void BeamCatchable::PlaceWindow() {
    activationBelow = Mathf::FloorToInt(GameCamera::ScaleBelowEdge(GetPosition().y));
    activationStep = GameCamera::Instance->ScaleToPixels(GetPosition().z);
}

void BeamCatchable::Update() {
    // Comes before the test for a running level, so the window's events can be raised outside play
    // too.
    UpdateWindow();
    // Outside its window it still ages, so that its bubble counts its delays from the start of play.
    if (!LevelManager::Instance || !LevelManager::Instance->IsLevelRunning()) return;
    const Ref<PlayerShipBase> ship = FindNearestShip(GetPosition());
    if (ship && !ship->IsEnteringOrLeaving()) Step(ship->GetPosition());
}

void BeamCatchable::UpdateWindow() {
    const int stepsPast = GameCamera::Instance->distanceStep - activationStep;
    const bool isInside = stepsPast <= stepsBehind && stepsPast - activationBelow >= -stepsAhead;
    // Goes on only when the state changes. As windowActive starts out true, an object that begins
    // outside its window is switched off and raises OnDeactivated on its first update.
    if (std::exchange(windowActive, isInside) == isInside) return;
    body->GetGameObject().SetActive(isInside);
    if (extraObject) extraObject->SetActive(isInside);
    if (isInside) {
        catchTime *= CardManager::GetInstance().GetBeamFactor();
        catchRemaining = catchTime;
    }
    (isInside ? OnActivated : OnDeactivated).Raise(*this);
}

void BeamCatchable::Step(Vector3 shipPosition) {
    const Vector3 onPlane = GameCamera::ProjectToPlayPlane(GetPosition());
    if (caught) {
        PullIn(shipPosition);
    } else if (Vector3::Distance(onPlane, shipPosition) <= catchRadius) {
        FillBeam(shipPosition);
    } else {
        BreakBeam();
    }
    // Comes after the branches, which may just have lit the line, so that it does not show with
    // old end points.
    if (lineRenderer->IsEnabled()) {
        const Vector3 origin = GetTransform().GetPosition();
        line->Regenerate({{shipPosition + lineOffset - origin}, {onPlane - origin}});
    }

    UpdateMood();
    UpdateSheet();
    // Passed means behind the ship, or less than 1 ahead of it along z.
    const bool isPassed = onPlane.z < shipPosition.z + 1;
    // Applying the mood sets lifeTime back to -1, so this comes round again after about leaveTime
    // + 1 seconds, not on the next frame. Once caught, ApplyMood turns the request down.
    if (lifeTime > leaveTime && isPassed) RequestMood(CatchMood::Id::GivenUp, true);
    Turn(onPlane - shipPosition);
    PlayIdleAnimation();
}

void BeamCatchable::FillBeam(Vector3 shipPosition) {
    // With a catchTime of 2 and 0.5 left, the beam is 0.75 full. It is read before this frame is
    // counted off, so a fresh beam starts at 0.
    const float progress = 1 - Mathf::Clamp01(catchRemaining / catchTime);
    beamMesh->SetFill(progress);
    beamRenderer->GetMaterial()->SetColor(GetBeamColour(progress));
    catchRemaining -= Time::GetDeltaTime();
    // The exchange limits the sound and the mood to the frame in which the ship comes into range.
    if (!std::exchange(inRange, true)) OnBeamStarted();
    caught = catchRemaining <= 0;
    SetRenderersEnabled(!caught);
    if (!caught) return;

    if (hideOnCatch) hideOnCatch->SetActive(false);
    // The call above has just put everything out; the line alone comes back, for the pull.
    lineRenderer->SetEnabled(true);
    pullDistance = Vector3::Distance(GetPosition(), shipPosition);
    lifeTime = 100;  // past all the sheet's animation
}

Color BeamCatchable::GetBeamColour(float progress) const {
    for (int i = 1; i < beamColours.Count(); ++i) {
        const BeamColourKey& from = beamColours[i - 1];
        const BeamColourKey& to = beamColours[i];
        if (progress < to.time)
            return Color::Lerp(from.colour, to.colour, Mathf::InverseLerp(from.time, to.time, progress));
    }
    return beamColours.back().colour;
}

void BeamCatchable::OnBeamStarted() {
    loopSource->Play();
    if (startSound) loopSource->PlayOneShot(startSound);
    RequestMood(CatchMood::Id::Hopeful);
}

// Runs on each frame out of range, but acts only on the one that loses the ship and while the
// flicker lasts.
void BeamCatchable::BreakBeam() {
    if (std::exchange(inRange, false)) {
        flickerTime = BeamFlicker::seconds;
        loopSource->Pause();
        if (breakSound) loopSource->PlayOneShot(breakSound);
        RequestMood(CatchMood::Id::Dropped);
    }
    if (flickerTime <= 0) return;
    SetRenderersEnabled(BeamFlicker::IsLit(flickerTime));
    flickerTime -= Time::GetDeltaTime();
    if (flickerTime > 0) return;

    // Progress is given up only when the flicker has run out; a ship that returns sooner goes on
    // from where it left off.
    catchRemaining = catchTime;
    loopSource->Stop();
    beamMesh->SetFill(0);
    SetRenderersEnabled(false);
}

// An object without a beam stays enabled. The flicker has dark moments with the line off, hence
// the second test.
void BeamCatchable::StopBeam() {
    if (!lineRenderer->IsEnabled() && flickerTime <= 0) return;
    SetRenderersEnabled(false);
    loopSource->Stop();
    SetEnabled(false);
}

void BeamCatchable::PullIn(Vector3 shipPosition) {
    // Only the distance is damped, and the body is placed from the ship's present position, so a
    // ship that flies on cannot outrun the pull. pullVelocity carries the speed from frame to
    // frame.
    pullDistance = Mathf::SmoothDamp(pullDistance, 0, pullVelocity, pullSmoothTime);
    body->SetPosition(shipPosition + (GetPosition() - shipPosition).Normalized() * pullDistance);
    if (pullDistance > aboardDistance) return;

    // Has to come before Destroy, because the score label and the listeners are handed this
    // object.
    OnCaught();
    if (!notCounted) LevelManager::Instance->CountBonusObject();
    LevelManager::Instance->AddScore(scorePoints);
    Destroy(GetGameObject());
    SetEnabled(false);
}

void BeamCatchable::OnCaught() {
    const Vector3 onPlane = GameCamera::ProjectToPlayPlane(GetPosition());
    if (collectEffect) Instantiate(collectEffect, onPlane, Quaternion::identity);
    BonusDropper::Instance->ShowScoreLabelFor(*this);
    if (extraReward && ReminderScheduler::Exists()) {
        // At level 4 this makes 200, which is both dropped as coins and added as stars.
        const int coins = GameState::GetLevel() * extraCoinsPerLevel;
        BonusDropper::Instance->DropCoins(coins, false, onPlane, extraCoinScatter);
        LevelManager::Instance->AddStars(coins);
        OnExtraReward.Raise(*this);
    }
    // OnRemoved still follows from OnDestroy, so a catch raises both events.
    OnCollected.Raise(*this);
}

void BeamCatchable::SetRenderersEnabled(bool on) {
    beamRenderer->SetEnabled(on);
    lineRenderer->SetEnabled(on);
    if (extraRenderer) extraRenderer->SetEnabled(on);
}
