#pragma once

#include "foundation/gestures/gesture_recognizer_base.h"

/// Hands each frame's touches to the recognizers. It reads the input itself, so switching InputLayer off does not
/// stop gestures.
class GestureManager : public Script {
public:
    /// The one in the scene, or else a new one that survives scene loads. The scales are measured at that moment.
    static GestureManager& GetInstance();
    static bool Exists() { return static_cast<bool>(instance); }

    static void AddRecognizer(Shared<GestureRecognizerBase> recognizer);
    /// Resets it. Harmless once the manager is gone; while it exists, an unknown recognizer is logged as an error.
    static void RemoveRecognizer(const Shared<GestureRecognizerBase>& recognizer);
    static void RemoveAllRecognizers();
    static int GetRecognizerCount() { return instance ? instance->recognizers.Count() : 0; }
    /// The frame's step, for a manager without `autoUpdate`.
    static void ProcessTouches();

    void Describe(Schema& schema) override;
    void OnApplicationQuit() override;

    bool scaleToDesignResolution = true;
    bool autoUpdate = true;
    /// The size of the screen in design units.
    Vector2 designResolution{320, 180};

    /// Pixels for each design unit.
    Vector2 pixelScale = Vector2::one;
    float averageScale = 1;
    /// Of the main camera, if that is orthographic.
    Vector2 worldUnitsPerPixel = Vector2::one;

protected:
    void Awake() override;
    void Update() override;

private:
    void MeasureScales();
    void Step();
    void CollectTouches();
    /// Ends the touches that vanished without ending.
    void EndAllTouches();

    static inline Ref<GestureManager> instance;

    int maxTouches = 2;
    List<Shared<GestureRecognizerBase>> recognizers;
    /// By finger id.
    GestureRecognizerBase::Touches touchRecords;
    GestureRecognizerBase::Touches frameTouches;
};
