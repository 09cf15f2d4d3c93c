#pragma once

#include "platform/scripting.h"

class Renderer;

/// Keeps a level's scenery cheap to draw: it is cut into sections along the flight axis, and only the sections near
/// the gameplay camera are active. Loop sections, for scenery that repeats, move a whole cycle ahead whenever they fall
/// far enough behind. When the required waves are done the loop is cut just ahead of the ship, out of sight, and the
/// ending sections follow the cut.
class ScenerySections : public Script {
public:
    void Describe(Schema& schema) override;

    /// Registers an active object to the first root whose depth + 10 reaches `z`; beyond every root it stays alone.
    void Register(GameObject& object, float z);
    void RegisterChildren(Ref<Transform> root);
    void RegisterByBounds(Renderer& renderer);
    void SetSectionActive(Transform& root, bool active);
    static void SetObjectActive(GameObject& object, bool active);

    void OnLevelStart();
    void StreamStep();
    /// The required waves are done.
    void FinishLoop();
    void StopScrolling();
    /// The target speed of the loop sections, in units a second against +z, and the smoothing time.
    void SetScroll(const List<float>& values);

    /// The depth from the first section to the last loop section. Throws when either list is empty.
    float GetSpan() const { return loopSections.back()->GetPosition().z - sections.front()->GetPosition().z; }
    float GetActiveDistance() const { return activeDistance; }
    bool IsLooping() const { return looping; }
    /// The objects that switch with a root, in the order of registration.
    const List<Ref<GameObject>>& GetRegistered(const Transform& root) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    struct Section {
        Ref<Transform> root;
        List<Ref<GameObject>> objects;
    };

    void AddSection(Ref<Transform> root);
    void ScanScenery();
    void PlaceEndingSections();
    void StartStreaming();
    Routine Stream();
    void StepLoop();
    void StepSections();
    static void PlaceNextSegment();

    Ref<Transform> cameraTransform;
    List<Ref<Transform>> sections;
    List<Ref<Transform>> loopSections;
    List<Ref<Transform>> endingSections;
    /// Units along z within which a section is active. The cinematic camera's pitch recomputes it.
    float activeDistance = 0;
    /// The local offset from one section to the next.
    Vector3 sectionStep;
    /// Seconds between two streaming steps.
    float stepInterval = 1;

    bool parentToSection = false;
    bool reachedEnd = false;
    bool looping = false;
    /// Sections, then loop sections, then ending sections.
    List<Section> registry;
    bool started = false;
    bool running = false;
    float scrollTarget = 0;
    float scrollSpeed = 0;
    float scrollVelocity = 0;
    float scrollSmoothing = 0;
};
