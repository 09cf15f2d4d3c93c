#pragma once

#include "platform/scripting.h"

class AnimatorBoolButton;
class AudioSource;
class ColorHolder;
class LevelTile;
class Material;
class Renderer;
class SavedStateWidget;
class ShowHideTransition;
class TextMesh;
class TouchControlBase;

/// One mission on a page.
struct PagedViewRow {
    void Describe(Schema& schema);
    /// Showing it plays its sound.
    void SetMarker(bool on);

    Ref<TextMesh> text;
    Ref<Renderer> icon;

    /// The icon of a mission that is not done.
    Shared<Material> originalMaterial;
    /// Flashes up when the mission is revealed.
    Ref<GameObject> marker;
};

/// The missions of one difficulty, which is a column of the tile's grid, with their medal and the page's tab.
class PagedViewPage {
public:
    void Describe(Schema& schema);

    /// Once, at the view's wake. The markers go under `parent`.
    void BuildRows(Transform& parent, Ref<GameObject> markerPrefab);
    /// A mission that is new looks not done until it is revealed.
    void Refresh(const LevelTile& tile, int column);
    void SetColours(bool allDone);
    /// In the column of the current difficulty. False when no mission is new.
    bool RevealNextNew(LevelTile& tile, int stageIndex);
    void HideMarkers();
    void PlaySound() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    void SetTabActive(bool on);
    /// Whether the tab button pulses and shows its marker.
    void SetTabCalling(bool on);

    Vector3 GetRestPosition() const { return restPosition; }
    void Offset(Vector3 offset);
    void ResetPosition() { root->SetLocalPosition(restPosition); }

    Ref<Transform> root;
    Ref<ShowHideTransition> transition;
    Ref<AnimatorBoolButton> tabButton;
    Ref<TouchControlBase> pageControl;
    Ref<Transform> tabTransform;
    /// Of the view's sound on arriving here.
    float pitch = 1;
    List<PagedViewRow> rows;

private:
    void Paint(PagedViewRow& row, const SavedStateWidget& goal, bool isDone) const;
    void ShowMedal(bool show);

    Ref<AudioSource> audioSource;
    List<Ref<Renderer>> medalRenderers;
    Ref<GameObject> medalObject;
    Ref<TextMesh> medalText;
    /// Shows how many of the page's missions are done. Its authored text is the format, such as "{0}/4".
    Ref<TextMesh> countText;
    Shared<ColorHolder> doneColour;
    Shared<ColorHolder> notDoneColour;
    /// The earned medal's own colour, as the map's tile and the pause show it; the done colour without one.
    Shared<ColorHolder> medalColour;
    /// Highlighted, and not highlighted.
    std::array<Ref<GameObject>, 2> tabStates;
    bool enabled = true;

    std::string countFormat;
    Vector3 restPosition;
    /// The medals' colours before any was earned: the page is filled for one stage after another.
    List<Color> unearnedColours;
};
