#pragma once

#include "ui/screen_base.h"

class Rotator;
class ScreenToParticles;
class ScalePulse;
class TextMesh;

/// The prefab paths of one boss model, by difficulty.
struct ModelEntry {
    void Describe(Schema& schema);

    List<std::string> variants;
};

/// Presents a boss that has just been beaten for the first time, between the level and its results.
/// An animation on the same object brings its parts in, starting when the screen opens.
class PrefabPreviewScreen : public ScreenBase {
public:
    /// Always with false. Also raised when there turned out to be nothing to show.
    static inline Event<bool> OnClosed;

    void Describe(Schema& schema) override;

    void Open() override;
    void CloseWithExit();
    void PlayClickSound() override;
    bool TouchBegan(int touchId, Camera& camera, Vector3 position) override;
    bool TouchMoved(int touchId, Camera& camera, Vector3 position) override;
    bool TouchEnded(int touchId, Camera& camera, Vector3 position) override;

    // Animation events.
    void ShowPanel1() { ShowPanel(0); }
    void ShowPanel2() { ShowPanel(1); }
    void ShowPanel3() { ShowPanel(2); }
    void ShowPanel4() { ShowPanel(3); }
    void ShowPanel5() { ShowPanel(4); }
    void ShowPanel6() { ShowPanel(5); }
    void ShowModel(float progress);
    /// Also lets the player turn the model.
    void StartEffects();
    void PulseHolder();

protected:
    void OnEnable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;

private:
    void OnSceneStarting(bool hasSelection);
    /// Null, with an error, for a selection that names no usable model.
    Ref<GameObject> LoadModel(int selection) const;
    void PlaceModel(Ref<GameObject> prefab);
    void ShowPanel(int index);
    void ShowLabel(int modelIndex);
    void OnCurtainUncovered();
    void OnModelHidden();
    void StartShare();
    void Drag(Vector3 position);

    /// Started with the effects.
    Ref<ScreenToParticles> effect;
    /// Stopped by the close button.
    Ref<ScreenToParticles> closingEffect;
    List<ModelEntry> models;
    Vector3 modelTilt{0, 30, 0};
    Ref<ScalePulse> modelHolder;
    List<Ref<GameObject>> captureHiddenObjects;
    Ref<TextMesh> label;
    /// The first is the ground, which stays until the screen closes. The fifth carries a ScalePulse.
    List<Ref<ShowHideTransition>> panels;

    Ref<GameObject> model;
    Ref<ShowHideTransition> modelTransition;
    Ref<Rotator> spinner;
    std::optional<int> savedQuality;
    bool interactionEnabled = false;
    bool isLeaving = false;
    int dragTouch = noTouch;
    /// Degrees a second.
    float spinSpeed = 0;
    Vector3 dragStart;
    Quaternion startRotation;
};
