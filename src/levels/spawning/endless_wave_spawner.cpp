/*
 * Keeps an endless level going by copying marked content ahead on a timer. Start turns the marked
 * children into inactive templates and remembers the tuning; each step then raises the difficulty
 * and lays one copy of every template. The level's relay event triggers the clearing of what fell
 * behind. Because steps write into shared settings, stopping or destroying the spawner puts the
 * remembered values back.
 */
#include "levels/spawning/endless_wave_spawner.h"

#include "effects/scenery/scenery_sections.h"
#include "foundation/game_config.h"
#include "levels/level_manager.h"
#include "levels/spawning/endless_markers.h"
#include "levels/spawning/path_spawner.h"
#include "levels/stage_settings.h"
#include "screens/rankings/friend_ranking_screen.h"
#include "screens/results/results_screen.h"
#include "ship/player_ship_base.h"
#include "ui/ui_manager.h"
#include "world/game_camera.h"
#include "world/units/drop_table_unit.h"

VELTRANE_COMPONENT(EndlessWaveSpawner);

namespace {

constexpr float firstStepSeconds = 1;
constexpr float stepSeconds = 2;
/// What lies further behind the reference has fallen behind.
constexpr float keptDepth = 20;

// A reference into the shared configuration, so changes through it outlast the level until
// RestoreTuning undoes them.
DifficultyRecord& GetRaisedRecord() { return GameConfig::GetInstance().GetReferenceByIndex(0); }

}  // namespace

void EndlessWaveSpawner::Describe(Schema& schema) {
    schema.Field("segment", segment).Required();
    schema.Field("reference", reference).Required();
    schema.Field("difficultyFactorStep", difficultyFactorStep);
    schema.Field("weaponFactorStep", weaponFactorStep);
    schema.Field("cameraSpeedStep", cameraSpeedStep);
    schema.Field("difficultyStep", difficultyStep);
    schema.Field("shotDamageStep", shotDamageStep);
    schema.Field("damageStep", damageStep);
    schema.Field("coinStep", coinStep);
    schema.Field("survivalPoints", survivalPoints);
    schema.Field("pointsPerSecond", pointsPerSecond);
}

template <class Marker>
void EndlessWaveSpawner::MakeTemplates(bool choosesDrop) {
    for (const Ref<Marker>& marker : GetComponentsInChildren<Marker>()) {
        // The copy is made asleep, so that it never announces itself as a unit in play.
        GameObject& source = marker->GetGameObject();
        GameObject& copy = World::CloneAsleep(source, nullptr);
        // Switched off before it is woken, so the template stays dormant.
        copy.SetActive(false);
        copy.SetName(source.GetName() + " (template)");
        // LayCopy advances from here, so the first copy lands one spacing beyond the original.
        copy.GetTransform().SetPosition(source.GetTransform().GetPosition());
        World::Wake({&copy}, World::GetScene(source));
        templates.push_back({copy, choosesDrop});
        // The original stays in play and is cleared like a copy once it falls behind.
        liveObjects.push_back(source);
    }
}

void EndlessWaveSpawner::Start() {
    Difficulty = 0;
    spacing = segment->GetSpan();
    for (const Ref<EndlessRecyclePoint>& point : GetComponentsInChildren<EndlessRecyclePoint>()) {
        recyclePoints.push_back(point->GetTransform());
    }
    MakeTemplates<EndlessContentA>(false);
    // Only these copies choose a drop when they are laid.
    MakeTemplates<EndlessContentB>(true);
    MakeTemplates<EndlessContentC>(false);
    MakeTemplates<EndlessContentD>(false);

    const StageSettings& stage = StageSettings::GetInstance();
    // Must be taken before the first step raises anything.
    tuningAtStart = {GetRaisedRecord(), stage.GetDifficultyFactor(), stage.GetWeaponFactor()};
    // Steps come at 1, 3, 5 seconds and so on.
    InvokeRepeating(&EndlessWaveSpawner::Step, firstStepSeconds, stepSeconds);
    if (PlayerShipBase::mainShip) PlayerShipBase::mainShip->SetFiringBlocked(survivalPoints);
    LevelManager::OnRelayEvent.Add(this, &EndlessWaveSpawner::Recycle);
    // An event run ends on the friends' ranking rather than on the results.
    for (Event<>* end : {&ResultsScreen::OnShown, &FriendRankingScreen::OnRevealed})
        end->Add(this, &EndlessWaveSpawner::StopSpawning);
    UiManager::OnViewRefreshing.Add(this, &EndlessWaveSpawner::StopSpawning);
}

void EndlessWaveSpawner::Update() {
    if (!survivalPoints || LevelManager::Instance->IsLevelCompleted()) return;
    survivalTimer += Time::GetDeltaTime();
    if (survivalTimer < 1) return;
    LevelManager::Instance->AddScoreQuietly(pointsPerSecond);
    // Starts again from zero, so even a frame of several seconds pays once.
    survivalTimer = 0;
}

void EndlessWaveSpawner::Step() {
    // Raised first, so that the new copies enter play under the new values.
    RaiseTuning();
    for (const Template& source : templates) LayCopy(source);
}

void EndlessWaveSpawner::RaiseTuning() {
    StageSettings& stage = StageSettings::GetInstance();
    stage.SetDifficultyFactor(stage.GetDifficultyFactor() + difficultyFactorStep);
    stage.SetWeaponFactor(stage.GetWeaponFactor() + weaponFactorStep);
    GameCamera::Instance->AddTargetSpeed(cameraSpeedStep);

    DifficultyRecord& record = GetRaisedRecord();
    record.weaponFactor += shotDamageStep;
    // With the default step of 0.1 this reaches its ceiling at about the tenth step, 19 seconds
    // in. The other values have no ceiling here.
    Difficulty = Mathf::Clamp01(Difficulty + difficultyStep);
    // Raised at each step, even when the value stays at 1. Handlers run before the damage and coin
    // factors go up.
    OnDifficultyChanged.Raise(Difficulty);
    record.damageFactor += damageStep;
    record.coinFactor += coinStep;
}

void EndlessWaveSpawner::RestoreTuning() {
    // Emptying the stored tuning makes a second call do nothing, as when OnDestroy follows
    // StopSpawning.
    const std::optional<Tuning> tuning = std::exchange(tuningAtStart, std::nullopt);
    if (!tuning) return;
    // During teardown the configuration or the stage may be gone already, so each is tested before
    // it is touched.
    if (GameConfig::Exists()) GetRaisedRecord() = tuning->record;
    if (!StageSettings::Exists()) return;
    StageSettings::GetInstance().SetDifficultyFactor(tuning->difficultyFactor);
    StageSettings::GetInstance().SetWeaponFactor(tuning->weaponFactor);
}

void EndlessWaveSpawner::LayCopy(const Template& source) {
    Transform& place = source.object->GetTransform();
    // The template itself moves, which remembers how far the copies reach. From z 10 with a
    // spacing of 40 they land at 50, 90 and 130.
    place.Translate(Vector3::forward * spacing, Space::World);
    const Ref<GameObject> copy = Instantiate(source.object, place.GetPosition(), place.GetLocalRotation());
    const Ref<DropTableUnit> carrier = copy->GetComponent<DropTableUnit>();
    // The copy is still inactive like its template, so the drop is settled before it enters play.
    if (source.choosesDrop && carrier) carrier->ChooseDrop(false);
    copy->SetActive(true);
    liveObjects.push_back(copy);
}

bool EndlessWaveSpawner::HasFallenBehind(const Transform& object) const {
    // Only depth counts. With the reference at 100, an object at 79 has fallen behind and one at
    // 80 has not.
    return object.GetPosition().z - reference->GetPosition().z < -keptDepth;
}

void EndlessWaveSpawner::Recycle() {
    for (const Ref<Transform>& point : recyclePoints) {
        if (!point || !HasFallenBehind(*point)) continue;
        point->Translate(Vector3::forward * spacing);
        // Restart reads the position for its path and trigger, so it must follow the move.
        if (const Ref<PathSpawner> spawner = point->GetComponent<PathSpawner>()) spawner->Restart();
    }
    liveObjects.RemoveIf([this](const Ref<GameObject>& object) {
        // Entries whose object is already gone leave the list too.
        if (object && !HasFallenBehind(object->GetTransform())) return false;
        Destroy(object);
        return true;
    });
}

void EndlessWaveSpawner::StopSpawning() {
    CancelInvoke(&EndlessWaveSpawner::Step);
    RestoreTuning();
    SetEnabled(false);
    // Also halts the recycled spawners beneath this object.
    GetGameObject().SetActive(false);
}
