/*
 * Runs the closing from the final spawner's OnWaveFinished onwards as a chain of states, in which
 * Step waits and SetState moves on and calls the handler. The order is fixed: cover the screen,
 * end play, show the results, leave. A held press cuts the results short, a lost ship diverts the
 * flow to Over, and OnPlayStopped abandons it as long as the results have not come. Static events
 * let listeners follow the stages.
 */
#include "levels/flow/level_outro_flow.h"

#include "effects/meshes/radial_fill_mesh.h"
#include "foundation/utilities/activate_all.h"
#include "levels/flow/cinematic.h"
#include "levels/flow/results_watch.h"
#include "levels/level_manager.h"
#include "levels/spawning/path_spawner.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "ship/player_ship_base.h"
#include "ui/menu_camera.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(LevelOutroFlow);

namespace {

bool IsShipLost() {
    // A missing ship counts as lost, and so does one that still exists but whose model is switched
    // off.
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    return !ship || !ship->GetModel()->GetGameObject().IsActiveSelf();
}

}  // namespace

void LevelOutroFlow::Describe(Schema& schema) {
    schema.Field("finalSpawner", finalSpawner).Required();
    schema.Field("resultsObject", resultsObject);
    schema.Field("holdRing", holdRing);
    schema.Field("holdRingMesh", holdRingMesh);
    schema.Field("startSeconds", startSeconds);
    schema.Field("fadeSeconds", fadeSeconds);
    schema.Field("resultsSeconds", resultsSeconds);
    schema.Field("holdSeconds", holdSeconds);
    schema.Field("finishAtEnd", finishAtEnd);
}

void LevelOutroFlow::OnEnable() {
    finalSpawner->OnWaveFinished.AddWhileEnabled(this, &LevelOutroFlow::Begin);
    LevelManager::OnPlayStopped.AddWhileEnabled(this, &LevelOutroFlow::Abandon);
}

void LevelOutroFlow::Begin() {
    if (state != State::Idle) return;
    SetState(State::Started);
    // SetState may have gone to Over because the ship is lost, and then no start is announced.
    if (state == State::Started) OnOutroStarted.Raise(*this);
}

void LevelOutroFlow::SetState(State next) {
    if (next <= state) return;
    // The ship matters only on the way into Started and Covering. If it is lost during the 4
    // seconds after Started, the request for Covering becomes Over, and Cover with its EndNow does
    // not run.
    state = next <= State::Covering && IsShipLost() ? State::Over : next;
    // A skip cancels the long results wait here. The handlers below start the next Step, so the
    // old one has to be stopped first.
    StopCoroutine(&LevelOutroFlow::Step);
    switch (state) {
        case State::Started: StartCoroutine(&LevelOutroFlow::Step, startSeconds, State::Covering); break;
        case State::Covering: Cover(); break;
        case State::Results: ShowResults(); break;
        case State::Leaving: Leave(); break;
        case State::Idle:
        case State::Over: break;
    }
}

Routine LevelOutroFlow::Step(float seconds, State next) {
    co_await WaitForSeconds{seconds};
    SetState(next);
}

void LevelOutroFlow::Cover() {
    ScreenCurtain::GetInstance().SetBlockInput(false);
    Cinematic::FadeOut(fadeSeconds);
    OnOutroCovering.Raise(*this);
    // Play is over once the curtain closes. Winning now puts the run's results and missions in before they are shown.
    if (LevelManager::Instance) LevelManager::Instance->EndNow();
    StartCoroutine(&LevelOutroFlow::Step, fadeSeconds, State::Results);
}

void LevelOutroFlow::ShowResults() {
    finalSpawner->GetGameObject().SetActive(false);
    Cinematic::SetLevelShown(false);
    ScreenCurtain::GetInstance().SetBlockInput(true);
    ScreenCurtain::GetInstance().Show(false);
    // Subscribed before the results object is switched on, so that a hide right after it is not
    // missed.
    if (auto* hidden = FindResultsHiddenEvent()) hidden->Add(this, &LevelOutroFlow::OnResultsHidden);
    SetActiveIfPresent(resultsObject, true);
    resultsShown = true;
    OnResultsShown.Raise(*this);
    StartCoroutine(&LevelOutroFlow::Step, resultsSeconds, State::Leaving);
}

void LevelOutroFlow::Leave() {
    // Without finishAtEnd the component stays enabled and the award icon stays hidden; the state
    // merely turns to Over after fadeSeconds.
    if (!finishAtEnd) {
        StartCoroutine(&LevelOutroFlow::Step, fadeSeconds, State::Over);
        return;
    }
    EndHold();
    SetEnabled(false);
    Cinematic::SetAwardIconShown(true);
    OnOutroFinished.Raise(*this);
}

void LevelOutroFlow::Abandon() {
    // Covering would win the level that was left, and play its results over the map.
    if (state >= State::Results) return;
    StopCoroutine(&LevelOutroFlow::Step);
    EndHold();
    // Over is the last state and Begin accepts only Idle, so a wave that finishes later cannot
    // start the flow again.
    state = State::Over;
}

void LevelOutroFlow::OnResultsHidden() {
    FindResultsHiddenEvent()->Remove(this, &LevelOutroFlow::OnResultsHidden);
    SetActiveIfPresent(resultsObject, false);
}

void LevelOutroFlow::Update() {
    if (!resultsShown) return;
    if (Input::GetMouseButtonDown(0)) return BeginHold();
    // The button alone is not enough: a press begun before the results were shown has not passed
    // BeginHold, and a finger still down after a completed hold must not count again.
    if (Input::GetMouseButton(0) && holding) return ContinueHold();
    if (Input::GetMouseButtonUp(0)) EndHold();
}

void LevelOutroFlow::BeginHold() {
    holding = true;
    SetActiveIfPresent(holdRing, true);
    // Each press starts from 0, so short presses do not add up to a skip.
    SetHoldProgress(0);
    if (!holdRing) return;
    // The added forward gives the screen point a depth of 1, which puts the ring in front of the
    // camera and not at its own position.
    const Vector3 pointer = Input::GetMousePosition() + Vector3::forward;
    holdRing->GetTransform().SetPosition(MenuCamera::GetInstance().camera->ScreenToWorldPoint(pointer));
}

void LevelOutroFlow::ContinueHold() {
    // At 60 frames a second each frame adds (1/60) / 2 = 1/120, so the default hold of 2 seconds
    // takes about 120 frames.
    SetHoldProgress(holdProgress + Time::GetDeltaTime() / holdSeconds);
    if (holdProgress < 1) return;
    EndHold();
    // Ignored if the timer has already moved the flow to Leaving, but the sounds still fade.
    SetState(State::Leaving);
    Cinematic::StopSounds(resultsObject, fadeSeconds);
}

void LevelOutroFlow::EndHold() {
    holding = false;
    SetActiveIfPresent(holdRing, false);
}

void LevelOutroFlow::SetHoldProgress(float progress) {
    holdProgress = progress;
    if (holdRingMesh) holdRingMesh->SetFill(progress);
}
