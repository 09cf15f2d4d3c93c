#pragma once

#include "platform/scripting.h"
#include "tween/ease_functions.h"
#include "ui/cards/card_swipe.h"

class Camera;
class Collider;
class Renderer;
class TweenBase;

/// A card of the level scene that a tap, a sideways swipe or a key turns over, half a turn about its forward axis.
/// Streaks show while it turns fast, and a sound plays at each turn. It ignores input for good once the HUD's end
/// button is used.
class FlipCard : public Script {
public:
    void Describe(Schema& schema) override;

    /// The motion of one turn, without its sound and bookkeeping.
    void Flip();
    void AddInputHandlers();
    void RemoveInputHandlers();
    void LockInput();

    bool IsFlipReady() const { return flipReady; }
    bool IsShowingFront() const { return showingFront; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ResetInput();
    void OnPointerDown(int pointer);
    void OnPointerUp(int pointer);
    void OnKey(int command);
    /// Starts a turn at once, or queues one while a turn runs. Without a direction the card turns as it last did.
    void RequestFlip(std::optional<float> direction);
    void StartFlip();
    void OnFlipFinished(TweenBase& tween);
    void UpdateStreaks();
    void UpdateFront();

    Ref<Collider> flipCollider;
    /// Seconds.
    float flipDuration = 1;
    Ref<Transform> flipTransform;
    Ref<Camera> inputCamera;
    // Both show only while the first faces the same way as the camera.
    Ref<Renderer> frontDetail;
    Ref<Renderer> frontFace;
    EaseType flipEase = EaseType::Linear;
    float maxSwipeTime = 0.3f;
    /// As a fraction of the screen's width.
    float minSwipeDistance = 0.1f;
    List<Ref<Renderer>> streakRenderers;
    /// The streaks' texture offset at rest.
    float streakOffsetScale = 0.6f;
    float streakSmoothTime = 0.4f;

    bool flipReady = true;
    bool showingFront = true;
    bool flipQueued = false;
    CardSwipe swipe;
    // Only their signs count.
    float flipDirection = 0;
    float queuedDirection = 0;
    /// Degrees turned lately.
    float spin = 0;
    Quaternion lastRotation;
    float spinVelocity = 0;
    bool streaksShown = false;
    bool inputLocked = false;
};
