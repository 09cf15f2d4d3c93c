#pragma once

#include "platform/scripting.h"
#include "tween/ease_functions.h"
#include "ui/cards/card_swipe.h"

class Camera;
class Collider;
class MissionSlotDisplay;
class Renderer;

/// A card that a touch turns over, in the direction of the last swipe. It shows streaks while it turns fast.
class SpinStreakEffect : public Script {
public:
    static inline Event<> OnEnabled;
    /// A turn has ended.
    Event<> OnFlipped;

    void Describe(Schema& schema) override;

    /// The motion of one turn, without its sound and bookkeeping.
    void Flip();
    void RefreshLinkedDisplay();
    void AddInputHandlers();
    void RemoveInputHandlers();

    /// The menu camera, when unset.
    Ref<Camera> inputCamera;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    Camera& GetCamera() const;
    void OnPointerDown(int pointer);
    void OnPointerUp(int pointer);
    void OnKey(int command);
    /// Without a direction the card turns as it last did.
    void RequestFlip(std::optional<float> direction);
    void StartFlip();
    void OnFlipFinished();
    void OnLeave();
    void UpdateStreaks();
    void UpdateFront();

    Ref<Collider> flipCollider;
    float flipDuration = 1;
    Ref<Transform> flipTransform;
    EaseType flipEase = EaseType::Linear;
    // Both show only while the first faces the same way as the camera.
    Ref<Renderer> frontFace;
    Ref<Renderer> frontDetail;
    Ref<MissionSlotDisplay> linkedDisplay;
    float maxSwipeTime = 0.3f;
    /// As a fraction of the screen's width.
    float minSwipeDistance = 0.1f;
    List<Ref<Renderer>> streakRenderers;
    /// The streaks' texture offset at rest.
    float streakOffsetScale = 0.6f;
    float streakSmoothTime = 0.4f;
    bool inputLocked = false;

    bool flipping = false;
    bool showingFront = true;
    bool flipQueued = false;
    // Only their signs count.
    float flipDirection = 0;
    float queuedDirection = 0;
    CardSwipe swipe;
    /// Degrees turned lately.
    float spin = 0;
    float spinVelocity = 0;
    Quaternion lastRotation;
};
