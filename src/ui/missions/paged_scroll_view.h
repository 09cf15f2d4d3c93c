#pragma once

#include "ui/missions/paged_view_base.h"

/// Mission pages that lie side by side, and are turned by a swipe, by arrows or by their tabs.
class PagedScrollView : public PagedViewBase {
public:
    void Describe(Schema& schema) override;

    void Setup(LevelTile& tile, int page) override;
    void GoToPage(int page) override;
    void NextPage() override;
    void PreviousPage() override;
    // Both take the distance from the first page.
    void JumpTo(float offset);
    void ScrollTo(float offset);

    /// For authoring: takes the rows of the first three pages from their children "Mission1" to "Mission4".
    void FindAllMissions();

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void OnTouchMoved(const TouchMoveArgs& args) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;

protected:
    float Vector3::*axis = &Vector3::x;

private:
    void FillPage(int index, LevelTile& tile);
    void LayOutTabs();
    bool IsAvailable(int page) const { return pages.HasIndex(page) && pages[page].IsEnabled(); }
    int ChoosePageOnRelease() const;
    float GetCoordinateOf(int page) const;
    Vector3 GetPositionAt(float offset) const;

    /// How far the finger has moved along the pages since it landed, in world units.
    float travelled = 0;
};

/// The same with the pages above each other.
class PagedScrollViewVertical : public PagedScrollView {
public:
    PagedScrollViewVertical() { axis = &Vector3::y; }
};
