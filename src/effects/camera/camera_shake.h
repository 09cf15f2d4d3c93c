#pragma once

#include "effects/camera/shake_records.h"
#include "foundation/singleton_behaviour.h"

class Camera;
class Material;
class PulseImageEffect;
class StormEffect;

/// Every short-lived effect on the gameplay camera: shakes, flashes, a pulse of the picture, and the blend to a
/// cinematic's camera. The static operations do nothing in a scene without one.
class CameraShake : public SingletonBehaviour<CameraShake> {
public:
    /// Plays the preset of a level, 1 to 5, for something that happened at `position`. Level 0 is no shake.
    static void ShakeAt(int level, Vector3 position);
    static void AddShake(float amplitude, float rotationAmplitude, float duration, float frequency);
    static void AddFlash(Color colour, float duration);
    static void FlashWhite(float seconds) { AddFlash(Color::white, seconds); }
    static void FlashLong() { FlashWhite(5); }
    static void FlashMedium() { FlashWhite(1); }
    static void FlashShort() { FlashWhite(0.5f); }
    /// Seconds, and then red, green, blue and alpha unless the flash is white.
    static void FlashFromValues(const List<float>& values);
    /// The gameplay camera blends to `camera` for as long as `target` lives.
    static void SetOverrideCamera(Ref<Transform> target, Ref<Camera> camera);

    void Describe(Schema& schema) override;

    void ShakeLevel1() { ShakeAtShip(1); }
    void ShakeLevel2() { ShakeAtShip(2); }
    void ShakeLevel3() { ShakeAtShip(3); }
    void ShakeLevel4() { ShakeAtShip(4); }
    void ShakeLevel5() { ShakeAtShip(5); }
    /// Holds the ship's fire and switches the override camera off.
    void ReleaseOverrideCamera();

    void PulseEffect(float strength, float seconds);
    /// Strength and seconds.
    void PulseEffectFromValues(const List<float>& values);

    // These need a StormEffect on the gameplay camera.
    void StartRandomFlashes(float minDelay, float maxDelay);
    void StartRandomFlashesFromValues(const List<float>& values);
    void StopRandomFlashes() { randomFlashesOn = false; }
    void TriggerRandomFlash();
    void FlashScreenWhite() { FlashScreen(Color::white, 0.3f, 0.5f); }
    void FlashScreenA() { FlashScreen(colourA, strengthAC, durationAC); }
    void FlashScreenB() { FlashScreen(colourB, strengthB, durationB); }
    /// The ship took a heavy hit.
    void FlashScreenC() { FlashScreen(colourC, strengthAC, durationAC); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Null until a registered one has started.
    static CameraShake* FindStarted();

    static void ShakeAtShip(int level);
    static void PlayPreset(const ShakePreset& preset, Vector3 position);
    void OnFlashMessage(const List<float>& values) { FlashFromValues(values); }
    void DrawOverlay() const;
    void FlashScreen(Color colour, float strength, float duration);
    void BlendToOverride(float seconds);
    void UpdatePulse(float seconds);
    void UpdateShakes(float seconds);
    void UpdateFlashes(float seconds);
    void UpdateRandomFlashes(float seconds);

    static inline Ref<Camera> overrideCamera;
    static inline Ref<Transform> overrideTarget;

    /// Drawn over the view while a flash lasts. Without it, flashes wait.
    Shared<Material> overlayMaterial;
    Color colourA = Color::clear;
    Color colourB = Color::clear;
    Color colourC = Color::clear;
    float strengthAC = 0;
    float durationAC = 1;
    float strengthB = 0;
    float durationB = 1;
    /// Of two with one level, the first counts.
    List<ShakePreset> presets;

    Ref<Camera> gameCamera;
    Vector3 baseLocalPosition;
    Quaternion baseLocalRotation;
    float fovVelocity = 0;
    List<ShakeRecord> shakes;
    List<FlashRecord> flashes;

    Ref<PulseImageEffect> pulseEffect;
    float pulseStrength = 0;
    float pulseTimeLeft = 0;
    float pulseDuration = 0;

    Ref<StormEffect> screenFlash;
    Vector2 randomFlashDelay{0.1f, 10};
    float randomFlashTimer = 0;
    bool randomFlashesOn = false;
};
