#pragma once

#include "platform/scripting.h"

class PathSpawner;
class RadialFillMesh;

/// The closing scene of a level: after the final wave the screen is covered, and `resultsObject` plays in place of the
/// level until it has had its time or the player holds a finger down to skip it.
class LevelOutroFlow : public Script {
public:
    enum class State { Idle = 0, Started = 1, Covering = 2, Results = 3, Leaving = 4, Over = 5 };

    static inline Event<LevelOutroFlow&> OnOutroStarted;
    static inline Event<LevelOutroFlow&> OnOutroCovering;
    static inline Event<LevelOutroFlow&> OnResultsShown;
    /// Only with `finishAtEnd`.
    static inline Event<LevelOutroFlow&> OnOutroFinished;

    void Describe(Schema& schema) override;

    void Begin();
    State GetState() const { return state; }
    /// The flow only goes forward.
    void SetState(State next);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine Step(float seconds, State next);
    void Cover();
    void ShowResults();
    void Leave();
    /// The player left the level before its results came.
    void Abandon();
    void OnResultsHidden();
    void BeginHold();
    void ContinueHold();
    void EndHold();
    void SetHoldProgress(float progress);

    Ref<PathSpawner> finalSpawner;
    Ref<GameObject> resultsObject;
    Ref<GameObject> holdRing;
    Ref<RadialFillMesh> holdRingMesh;
    float startSeconds = 4;
    float fadeSeconds = 2;
    float resultsSeconds = 120;
    float holdSeconds = 2;
    bool finishAtEnd = false;

    State state = State::Idle;
    /// Set once `resultsObject` was shown. A flow that ended without its results has nothing to skip, and the sounds of
    /// a closing scene that never woke have no source yet.
    bool resultsShown = false;
    float holdProgress = 0;
    bool holding = false;
};
