#pragma once

#include "tween/transitions/show_hide_transition.h"
#include "ui/controls/touch_control_base.h"
#include "ui/missions/paged_view_page.h"

/// A stage's missions, on a page for each difficulty. A kind supplies the swipe: it sets `target` and `currentPage`
/// and enables the component, which moves the content there and disables itself.
class PagedViewBase : public TouchControlBase {
public:
    /// The view has finished hiding.
    Event<> OnEventA;
    /// For a kind to raise; the details panel listens.
    Event<> OnEventB;

    void Describe(Schema& schema) override;

    virtual void GoToPage(int /*page*/) {}
    virtual void NextPage() {}
    virtual void PreviousPage() {}
    virtual void Setup(LevelTile& /*tile*/, int /*page*/) {}

    /// After missions were revealed: calls attention to a new medal's tab, and colours a complete page.
    virtual void UpdateTabs(const LevelTile& tile, int column, bool playSound);
    /// Calls attention to the first medal that the player has not seen.
    void RefreshTabs();
    void ClearTab(int index);
    /// On the current page. False when no mission is new.
    bool RevealNextNewMission(LevelTile& tile, int stage) { return pages[currentPage].RevealNextNew(tile, stage); }
    void HideAllMarkers();
    void PlayPageSound(int index) const { pages[index].PlaySound(); }
    /// Selects the difficulty, and remembers it for this stage.
    void SaveLevelSetting(int difficulty) const;

    void ShowFrame(bool show);
    bool IsVisibleInHierarchy() const override;
    void SetVisible(bool show) override { ShowPages(&ShowHideTransition::Show, show); }
    void ShowImmediate(bool show) override { ShowPages(&ShowHideTransition::ShowImmediate, show); }
    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;

protected:
    void Awake() override;
    void Update() override;
    void OnHidden() override;
    /// Moves the highlight from the shown page's tab to the current one's.
    void HighlightCurrentPage();

    Ref<ShowHideTransition> frameTransition;
    /// The parent of the pages.
    Ref<Transform> content;
    Ref<GameObject> markerPrefab;
    List<PagedViewPage> pages;
    /// The share of the way left that is covered in a second.
    float moveSpeed = 5;
    float pageSwitchDistance = 4;
    float arriveDistance = 0.1f;
    /// Touches are taken only while this is set.
    bool visible = false;

    /// How far a drag may pull the content past its bounds.
    float overscroll = 0;
    float contentMin = 0;
    float contentMax = 0;
    /// Between the tabs, and from the middle to each of only two.
    float pageSpacing = 6;
    float twoPageOffset = 4;

    /// The map owns its tiles, and outlives this view.
    LevelTile* levelTile = nullptr;
    /// From 0.
    int stageIndex = 0;
    /// The page whose tab is highlighted.
    int shownPage = 0;
    int currentPage = 0;
    int pageCount = 1;
    Vector3 contentStart;
    Vector3 target;
    Vector3 lastPointer;
    Vector3 dragDelta;

private:
    void ShowPages(void (ShowHideTransition::*change)(bool), bool show);
    void PlayArrivalSound() const;
};
