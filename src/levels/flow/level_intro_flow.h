#pragma once

#include "platform/scripting.h"

/// The opening scene of a level: `introPanel` plays in place of the level until the player touches the screen or it
/// has had its time, with the curtain falling before and after it.
class LevelIntroFlow : public Script {
public:
    enum class State { NotStarted = 0, Covering = 1, WaitingForTouch = 2, PlacingCamera = 3, Done = 4 };

    /// Starts after the level manager has created the ship.
    static constexpr int executionOrder = 10;

    void Describe(Schema& schema) override;

    State GetState() const { return state; }
    /// The flow only goes forward.
    void SetState(State next);

protected:
    void Awake() override;
    void Start() override { SetState(State::Covering); }

private:
    Routine Step(float seconds, State next);
    void Cover();
    void ShowIntroPanel();
    void OnIntroTouch();
    void PlaceCamera();
    void Finish();

    Ref<GameObject> introPanel;
    /// Hidden until the end. The camera is placed behind it.
    Ref<GameObject> startMarker;
    Ref<GameObject> hiddenDuringIntro;
    Ref<GameObject> shownAtEnd;
    /// The length of each covering.
    float stepSeconds = 2;
    float touchWaitSeconds = 15;
    float cameraBackOffset = 15;
    /// Seconds between the random flashes that follow the intro.
    Vector2 flashDelayRange{0.1f, 10};

    State state = State::NotStarted;
};
