#include "effects/scenery/scenery_sections.h"

#include "effects/animation/animation_cue_relay.h"
#include "effects/meshes/keep_mesh_separate.h"
#include "effects/meshes/mesh_combiner.h"
#include "foundation/display/quality_manager.h"
#include "foundation/names.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "online/friends/online_records.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_base.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(ScenerySections);

namespace {

/// How far past its root an object still belongs to that root's section.
constexpr float sectionReach = 10;
/// Effects and units stand a little ahead of where they begin to matter.
constexpr float leadDistance = 2.5f;
/// Where the ending sections wait, out of sight, until the loop is cut.
constexpr float endingParkDistance = 1000;
// The activation distance of the cinematic camera, from a shallow to a steep pitch in degrees.
constexpr float shallowPitch = 45, steepPitch = 80;
constexpr float shallowDistance = 75, steepDistance = 35;
/// The loop section whose recycling tells the level manager that the scenery came round, counted from the end.
constexpr int loopReportFromEnd = 3;
constexpr float stopSmoothing = 1;

}  // namespace

void ScenerySections::Describe(Schema& schema) {
    schema.Field("cameraTransform", cameraTransform).Required();
    schema.Field("sections", sections);
    schema.Field("loopSections", loopSections);
    schema.Field("endingSections", endingSections);
    schema.Field("activeDistance", activeDistance);
    schema.Field("sectionStep", sectionStep);
    schema.Field("stepInterval", stepInterval);
    schema.Field("combineMeshes", combineMeshes);
    schema.Method("SetScroll", &ScenerySections::SetScroll);
}

void ScenerySections::Awake() { LevelManager::OnAllWavesCleared.Add(this, &ScenerySections::FinishLoop); }

void ScenerySections::OnEnable() {
    AnimationCueRelay::OnCue1.AddWhileEnabled(this, &ScenerySections::OnLevelStart);
    LevelManager::OnLevelStarted.AddWhileEnabled(this, &ScenerySections::OnLevelStart);
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, &ScenerySections::StopScrolling);
    LevelManager::OnPlayStopped.AddWhileEnabled(this, &ScenerySections::StopScrolling);
    HudController::OnLevelQuit.AddWhileEnabled(this, &ScenerySections::StopScrolling);
}

void ScenerySections::Start() {
    parentToSection = QualityManager::parentSceneryToSections;
    for (const auto* roots : {&sections, &loopSections, &endingSections}) {
        for (const Ref<Transform>& root : *roots) AddSection(root);
    }
    PlaceEndingSections();
}

void ScenerySections::AddSection(Ref<Transform> root) {
    if (std::ranges::none_of(registry, [&](const Section& section) { return section.root == root; })) {
        registry.push_back({root, {}});
    }
}

const List<Ref<GameObject>>& ScenerySections::GetRegistered(const Transform& root) const {
    static const List<Ref<GameObject>> none;
    for (const Section& section : registry) {
        if (section.root.Get() == &root) return section.objects;
    }
    return none;
}

void ScenerySections::Register(GameObject& object, float z) {
    if (!object.IsActiveInHierarchy()) return;
    for (Section& section : registry) {
        if (section.root->GetPosition().z + sectionReach >= z) return section.objects.push_back(&object);
    }
}

void ScenerySections::RegisterByBounds(Renderer& renderer) {
    Register(renderer.GetGameObject(), renderer.GetBounds().GetMin().z);
}

void ScenerySections::RegisterChildren(Ref<Transform> root) {
    if (!root) return;
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
        // Particle systems are renderers too, but are placed by their position below.
        if (renderer->IsEnabled() && !dynamic_cast<ParticleSystem*>(renderer.Get())) RegisterByBounds(*renderer);
    }
    for (const Ref<ParticleSystem>& particles : root->GetComponentsInChildren<ParticleSystem>()) {
        Register(particles->GetGameObject(), particles->GetTransform().GetPosition().z - leadDistance);
    }
}

namespace {

/// A model kept out of its section's merged mesh would be drawn whole wherever any of it shows. A large one is cut as
/// the merged ones are, but in its own space, in cells of this side, so that the camera leaves out what lies off the
/// screen: an island's upper part that reaches past the edge of the view costs then only what shows of it. Some are
/// dense (a reed bed has 4,460 triangles in under two units): cells of a unit spare the marsh a twentieth of the
/// driver's thread, where cells half as large spare less than their extra draws cost.
constexpr float separatePieceSize = MeshCombiner::pieceSize / 4;

void CutSeparateMesh(const MeshRenderer& renderer) {
    if (const Shared<Mesh> mesh = renderer.GetSharedMesh()) MeshCombiner::CutIntoPieces(*mesh, separatePieceSize);
}

Ref<Transform> FindRoot(const char* name) {
    const Ref<GameObject> root = GameObject::Find(name);
    return root ? &root->GetTransform() : nullptr;
}

}  // namespace

void ScenerySections::ScanScenery() {
    for (const char* name : {ObjectNames::terrain, ObjectNames::buildings, ObjectNames::vegetation}) {
        RegisterChildren(FindRoot(name));
    }
    if (const Ref<Transform> decorations = FindRoot(ObjectNames::decorations)) {
        // A decoration's collider serves only a script that it carries.
        for (const Ref<Collider>& collider : decorations->GetComponentsInChildren<Collider>()) {
            if (!collider->GetComponent<Script>()) Destroy(collider);
        }
        RegisterChildren(decorations);
    }
    if (parentToSection) RegisterChildren(FindRoot(ObjectNames::attachments));
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    const bool excludeMarked = !preset || preset->excludeMarkedMeshes;
    for (Section& section : registry) {
        List<Ref<MeshRenderer>> filters;
        for (const Ref<GameObject>& object : section.objects) {
            if (const Ref<MeshRenderer> filter = object->GetComponent<MeshRenderer>()) {
                if (excludeMarked && object->GetComponent<KeepMeshSeparate>()) {
                    CutSeparateMesh(*filter);
                } else {
                    filters.push_back(filter);
                }
            }
            if (parentToSection) object->GetTransform().SetParent(section.root);
        }
        if (combineMeshes && !filters.empty()) MeshCombiner::GetInstance().Combine(filters, section.root);
    }
    if (const Ref<Transform> placed = FindRoot(ObjectNames::liveTargets)) {
        for (const Ref<UnitBase>& unit : placed->GetComponentsInChildren<UnitBase>()) {
            Register(unit->GetGameObject(), unit->GetTransform().GetPosition().z - leadDistance);
        }
        for (const Ref<PickupBase>& pickup : placed->GetComponentsInChildren<PickupBase>()) {
            Register(pickup->GetGameObject(), pickup->GetTransform().GetPosition().z);
        }
    }
}

void ScenerySections::PlaceEndingSections() {
    ScanScenery();
    for (const Ref<Transform>& ending : endingSections) {
        ending->SetPosition(ending->GetPosition() + Vector3{0, 0, endingParkDistance});
        Register(ending->GetGameObject(), ending->GetPosition().z - leadDistance);
    }
}

void ScenerySections::SetObjectActive(GameObject& object, bool active) {
    if (QualityManager::hideAllScenery) {
        object.SetActive(false);
    } else if (QualityManager::switchScenerySections) {
        object.SetActive(active);
    }
}

void ScenerySections::SetSectionActive(Transform& root, bool active) {
    if (root.GetGameObject().IsActiveSelf() == active) return;
    SetObjectActive(root.GetGameObject(), active);
    for (const Ref<GameObject>& object : GetRegistered(root)) {
        if (object) SetObjectActive(*object, active);
    }
}

void ScenerySections::OnLevelStart() {
    if (std::exchange(started, true)) return;
    StartStreaming();
}

void ScenerySections::StartStreaming() {
    // Each is switched on once, so that everything in it has woken before it is first needed.
    for (const Section& section : registry) {
        SetSectionActive(*section.root, true);
        SetSectionActive(*section.root, false);
    }
    if (std::exchange(running, true)) return;
    StartCoroutine(Stream());
}

Routine ScenerySections::Stream() {
    while (running) {
        StreamStep();
        co_await WaitForSeconds{stepInterval};
    }
}

void ScenerySections::StreamStep() {
    if (LevelManager::ScriptedSequenceFlag) {
        const float pitch = cameraTransform->GetEulerAngles().x;
        activeDistance =
            Mathf::Lerp(shallowDistance, steepDistance, Mathf::InverseLerp(shallowPitch, steepPitch, pitch));
    }
    if (looping) return StepLoop();
    StepSections();
}

void ScenerySections::StepLoop() {
    const float cameraZ = cameraTransform->GetPosition().z;
    const int count = loopSections.Count();
    for (int i = 0; i < count; ++i) {
        Transform& section = *loopSections[i];
        if (cameraZ - section.GetPosition().z <= activeDistance) continue;
        section.SetLocalPosition(section.GetLocalPosition() + sectionStep * static_cast<float>(count));
        if (i == std::max(0, count - loopReportFromEnd) && LevelManager::Instance) {
            LevelManager::Instance->InvokeStateEvent();
        }
    }
}

void ScenerySections::StepSections() {
    const float cameraZ = cameraTransform->GetPosition().z;
    for (int i = 0; i < sections.Count(); ++i) {
        Transform& section = *sections[i];
        const bool isLast = i == sections.Count() - 1;
        if (std::abs(section.GetPosition().z - cameraZ) < activeDistance) {
            SetSectionActive(section, true);
            if (isLast && !std::exchange(reachedEnd, true)) {
                PlaceNextSegment();
                for (const Ref<Transform>& loop : loopSections) SetSectionActive(*loop, true);
            }
        } else {
            SetSectionActive(section, false);
            if (isLast && reachedEnd) {
                looping = true;
                PlaceNextSegment();
            }
        }
    }
}

void ScenerySections::PlaceNextSegment() {
    if (OnlineRecords::Instance) OnlineRecords::Instance->PlaceNext();
}

void ScenerySections::FinishLoop() {
    if (loopSections.empty() || endingSections.empty()) return;
    running = false;
    PlaceNextSegment();

    List<Ref<Transform>> sorted = loopSections;
    for (int j = 0; j < sorted.Count(); ++j) {
        for (int k = j + 1; k < sorted.Count(); ++k) {
            if (sorted[k]->GetPosition().z < sorted[j]->GetPosition().z) std::swap(sorted[j], sorted[k]);
        }
    }

    const Vector3 half = Vector3::Scale(GetTransform().GetLossyScale(), sectionStep) * 0.5f;
    const float shipZ = PlayerShipBase::mainShip->GetPosition().z;
    const GameCamera& camera = *GameCamera::Instance;
    Vector3 anchor = sorted.back()->GetLocalPosition();
    bool cut = false;
    for (const Ref<Transform>& section : sorted) {
        if (cut) {
            SetSectionActive(*section, false);
            continue;
        }
        const Vector3 start = section->GetPosition() - half;
        if (start.z > shipZ && !camera.IsInsideView(start, 0, false)) {
            anchor = section->GetLocalPosition() - sectionStep;
            SetSectionActive(*section, false);
            cut = true;
            continue;
        }
        const Vector3 middle = start + half;
        if (middle.z <= shipZ || camera.IsInsideView(middle, 0, false)) continue;

        // The far half is out of sight: the section is cut in two, and the ending follows its near half.
        anchor = section->GetLocalPosition() - sectionStep * 0.5f;
        const Vector3 scale = section->GetLocalScale();
        section->SetLocalScale({scale.x, scale.y, scale.z * 0.5f});
        section->SetLocalPosition(section->GetLocalPosition() - sectionStep * 0.25f);
        if (const Ref<Renderer> renderer = section->GetComponent<Renderer>()) {
            renderer->GetMaterial()->SetMainTextureScale({1, 0.5f});
        }
        cut = true;
    }
    for (int j = 0; j < endingSections.Count(); ++j) {
        endingSections[j]->SetLocalPosition(anchor + sectionStep * static_cast<float>(j + 1));
        SetSectionActive(*endingSections[j], true);
    }
}

void ScenerySections::Update() {
    if (std::abs(scrollTarget - scrollSpeed) > Mathf::Epsilon) {
        scrollSpeed = Mathf::SmoothDamp(scrollSpeed, scrollTarget, scrollVelocity, scrollSmoothing);
    }
    // A speed that has eased onto its target keeps the loop moving.
    if (scrollSpeed == 0) return;
    const Vector3 shift{0, 0, -Time::GetDeltaTime() * scrollSpeed};
    for (const Ref<Transform>& section : loopSections) section->SetPosition(section->GetPosition() + shift);
}

void ScenerySections::StopScrolling() {
    if (scrollSpeed <= 0) return;
    scrollTarget = 0;
    scrollSmoothing = stopSmoothing;
}

void ScenerySections::SetScroll(const List<float>& values) {
    scrollTarget = values[0];
    scrollSmoothing = values[1];
}
