#pragma once

#include "ui/screen_base.h"

class Material;
class Renderer;
class ShowcaseItem;
class ShowcaseScreen;
class TextMesh;
class TouchButton;

/// The records of one boss. Both lists of buttons have one for each difficulty.
class ShowcaseRow : public Script {
public:
    void Describe(Schema& schema) override;

    Ref<TextMesh> nameText, dateText, counterText;
    Ref<GameObject> lockedObject, unlockedObject;
    List<Ref<TouchButton>> unlockedButtons, lockedButtons;
};

/// The screen over the carousel of bosses: a row for each, which slides along with it.
class ShowcaseListScreen : public ScreenBase {
public:
    static inline Event<bool> OnInspectModeChanged;

    void Describe(Schema& schema) override;

    void PlayClickSound() override;
    void SetInspectMode(bool on);
    /// Fills the item's row with the records of one difficulty.
    void ShowVariant(ShowcaseItem& item, int variant);
    void Leave();
    void Share();

protected:
    void Start() override;
    void Update() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void RefreshItemRow(int index);
    void SelectBestVariants();
    void OnCurrentChanged(ShowcaseScreen& screen, ShowcaseItem& item);
    void OnUncovered();
    void OnCovered();

    Ref<Renderer> toggleRenderer;
    Shared<Material> inspectOffMaterial, inspectOnMaterial;
    /// Both in the order of the carousel.
    List<Ref<ShowcaseRow>> rows;
    List<Ref<TouchButton>> selectButtons;
    /// Centres a row's three buttons while the fourth difficulty is closed.
    Vector3 fourthVariantShift{9, 0, 0};
    List<Ref<GameObject>> screenshotHiddenObjects;
    /// Carries the rows, which lie 200 apart.
    Ref<Transform> positionIndicator;
    /// Shown while the item in front is unlocked.
    Ref<GameObject> currentUnlockedObject;

    Ref<ShowcaseScreen> showcase;
    bool inspectMode = false;
    int currentIndex = 0;
};
