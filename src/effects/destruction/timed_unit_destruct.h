#pragma once

#include "platform/scripting.h"

class UnitBase;

/// Destroys a unit, without a drop, a random while after the camera has come near it; its attached objects stay. A
/// unit that is shot down first takes them with it.
class TimedUnitDestruct : public Script {
public:
    /// The name under which content may call the destruction.
    static constexpr const char* destructMethod = "DestructUnit";
    /// Distance steps ahead of the camera at which the timer starts.
    static constexpr int armingSteps = 9;

    void Describe(Schema& schema) override;

    void DestructUnit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLevelStarted();
    void OnUnitKilled(UnitBase& unit);

    Ref<UnitBase> destructUnit;
    /// Seconds after arming.
    float delayMin = 0;
    float delayMax = 0;
    List<Ref<GameObject>> attachedObjects;

    /// True until the level starts, and again once the timer runs.
    bool armedDone = true;
    int unitStep = 0;
};
