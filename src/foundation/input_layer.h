#pragma once

#include "platform/graphics/screen.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/scripting.h"

class ScreenManager;

/// Turns touches and the mouse into pointer events, offering each to the scene's screens first.
///
/// A pointer's index is its place in this frame's touch list; its id is the finger's, and stays the same while the
/// finger is down. The mouse has `mousePointerId` for both. Positions are screen pixels.
class InputLayer : public Script {
public:
    static constexpr int mousePointerId = 100;

    /// A press that no screen took. These five carry the pointer's id.
    static inline Event<int> OnPointerDown;
    static inline Event<int> OnPointerDownAny;
    static inline Event<int> OnPointerHeld;
    static inline Event<int> OnTap;
    static inline Event<int> OnPointerUp;
    /// A press while touch input is off; the argument is always true.
    static inline Event<bool> OnEvent19;
    /// A release while touch input is off.
    static inline Event<> OnMouseUp;
    static inline Event<ScreenOrientation> OnOrientationChanged;

    // For a game controller, which nothing drives: steering as (forward, sideways), and menu navigation commands.
    static inline Event<float, float> OnAxisInput;
    static inline Event<float, float> OnSecondAxisInput;
    static inline Event<int> OnEvent17;
    static inline Event<int> OnEvent18;

    void Describe(Schema& schema) override;

    /// The switch outlasts the scene, so whatever turns it off must turn it on again.
    static void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }
    static bool IsTouchEnabled() { return touchEnabled; }

    static int GetTouchCount();
    static int CountHeldTouches();
    /// -1 when no touch has the id.
    static int FindTouchIndex(int fingerId);

    // By index.
    static int GetPointerId(int index);
    static Vector3 GetPointerPositionAt(int index);
    static Vector3 GetTouchDelta(int index);
    static bool IsPhaseAt(int index, TouchPhase phase);
    static bool IsPointerBeganAt(int index) { return IsPhaseAt(index, TouchPhase::Began); }
    static bool IsMovedAt(int index) { return IsPhaseAt(index, TouchPhase::Moved); }
    static bool IsPointerHeldAt(int index);
    static bool IsPointerEndedAt(int index);

    /// The mouse position when no touch has the id.
    static Vector3 GetPointerPosition(int id);
    /// Zero when neither the mouse nor a touch has the id.
    static Vector3 GetPointerScreenPosition(int id);
    static bool IsPointerInPhase(int id, TouchPhase phase);
    static bool IsPointerBegan(int id) { return IsPointerInPhase(id, TouchPhase::Began); }
    static bool IsPointerHeld(int id);
    static bool IsPointerEnded(int id);

    // These are false for the mouse, and while touch input is off.
    static bool IsTouchBegan(int id) { return IsLiveTouch(id) && IsPointerBegan(id); }
    static bool IsTouchHeld(int id) { return IsLiveTouch(id) && IsPointerHeld(id); }
    static bool IsTouchEnded(int id) { return IsLiveTouch(id) && IsPointerEnded(id); }

    // False while touch input is off.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static Vector3 GetRawAcceleration();
    /// Reads as lying flat in the attitude that the device had at Calibrate.
    static Vector3 GetAcceleration() { return RotateVector(GetRawAcceleration(), calibration); }
    static void Calibrate() { calibration = ComputeCalibration(); }
    static Quaternion ComputeCalibration();
    static Vector3 RotateVector(Vector3 vector, Quaternion rotation) { return rotation * vector; }

    static void Log(std::string_view message) { Debug::Log("Input: {}", message); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static bool IsLiveTouch(int id) { return touchEnabled && id != mousePointerId; }

    void StepPointer(int index);
    void Press(int id, Vector3 position);
    void Hold(int id, Vector3 position);
    void Release(int id, Vector3 position);

    static inline bool touchEnabled = true;
    static inline Quaternion calibration;

    Ref<ScreenManager> screenManager;
    ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
    /// Scaled time by pointer id, so every press is a tap while the game is paused.
    std::map<int, double> pressTimes;
};
