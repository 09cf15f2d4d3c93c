#pragma once

#include "screens/showcase/showcase_screen.h"

class Animator;
class TouchButton;

/// One boss on the carousel, or its stand-in until the player has beaten it. A variant is a difficulty.
class ShowcaseItem : public Script {
public:
    Event<ShowcaseItem&, int> OnVariantShown;

    void Describe(Schema& schema) override;

    /// The boss's level.
    int GetItemId() const { return itemId; }
    bool IsStageFinished() const;
    bool IsVariantUnlocked(int index) const;
    bool IsVariantLocked() const { return !IsVariantUnlocked(variant); }
    int GetVariant() const { return variant; }
    /// Only the first variant has a model.
    static constexpr int GetMaxVariant() { return 0; }
    void SelectVariant(int index);
    void RefreshModel();

    void SetDragEnabled(bool allowed);
    void SetMarkerVisible(bool visible);
    /// Marks the item that the carousel opens on, which has an entrance of its own.
    void SetInitial(bool value) { initial = value; }
    /// The button is usable once the item is unlocked, and wears its second look while the item is in front.
    void SetSelectButton(Ref<TouchButton> button);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnCurrentChanged(ShowcaseScreen& screen, ShowcaseItem& current);
    void RefreshSelectButton();
    void OnModeChanged(ShowcaseScreen::Mode mode);
    void OnPointerDown(int id);
    void OnPointerHeld(int id);
    void OnPointerUp(int id);

    /// In quarter turns a second.
    float spinRate = 0.2f;
    float rotationSmoothing = 3;
    List<Ref<GameObject>> variants;
    Ref<GameObject> lockedPrefab;
    int itemId = 0;
    Ref<GameObject> marker;

    Ref<TouchButton> selectButton;
    Ref<Animator> animator;
    Ref<GameObject> lockedModel;
    /// Whichever model is on show.
    Ref<Transform> display;
    int variant = 0;
    bool initial = false;
    bool isCurrent = false;
    bool inspecting = false;
    bool dragEnabled = true;
    Quaternion targetRotation, savedRotation, dragStartRotation;
    int pointerId = noTouch;
    Vector3 downPosition;
};
