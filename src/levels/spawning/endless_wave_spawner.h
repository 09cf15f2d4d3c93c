#pragma once

#include "foundation/difficulty_record.h"
#include "platform/scripting.h"

class ScenerySections;

/// Runs the level that never ends: lays copies of its content ahead, clears what falls behind, and makes everything
/// harder every two seconds.
class EndlessWaveSpawner : public Script {
public:
    /// Starts after the level manager, which selects the stage and creates the ship.
    static constexpr int executionOrder = 10;

    /// 0 to 1.
    static inline float Difficulty = 0;
    static inline Event<float> OnDifficultyChanged;

    void Describe(Schema& schema) override;

    /// Also puts back the tuning that the run has raised.
    void StopSpawning();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { RestoreTuning(); }

private:
    struct Template {
        Ref<GameObject> object;
        bool choosesDrop = false;
    };
    struct Tuning {
        DifficultyRecord record;
        float difficultyFactor;
        float weaponFactor;
    };

    template <class Marker>
    void MakeTemplates(bool choosesDrop);
    void Step();
    void RaiseTuning();
    void RestoreTuning();
    void LayCopy(const Template& source);
    void Recycle();
    bool HasFallenBehind(const Transform& object) const;

    /// Its span is the spacing of the copies.
    Ref<ScenerySections> segment;
    /// What lies far behind this is moved ahead or removed.
    Ref<Transform> reference;
    // Added at each step: to the stage's factors, the camera's speed, Difficulty, and the first difficulty record.
    float difficultyFactorStep = 1;
    float weaponFactorStep = 0.5f;
    float cameraSpeedStep = 0.1f;
    float difficultyStep = 0.1f;
    float shotDamageStep = 1;
    float damageStep = 1;
    float coinStep = 1;
    bool survivalPoints = false;
    int pointsPerSecond = 0;

    float spacing = 0;
    List<Ref<Transform>> recyclePoints;
    List<Template> templates;
    List<Ref<GameObject>> liveObjects;
    std::optional<Tuning> tuningAtStart;
    float survivalTimer = 0;
};
