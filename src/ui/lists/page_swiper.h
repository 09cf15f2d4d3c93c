#pragma once

#include "ui/controls/touch_control_base.h"
#include "ui/lists/swiper_page.h"

/// A strip of three pages that is dragged sideways and glides to one of them. It is enabled only while it glides.
class PageSwiper : public TouchControlBase {
public:
    void Describe(Schema& schema) override;

    /// Lays the strip out on its first page. Call it before anything else.
    void Setup();
    void GoToPage(int page);
    void NextPage() { TurnPage(1); }
    void PreviousPage() { TurnPage(-1); }
    /// The page that the strip rests on or is going to.
    int GetCurrentPage() const { return currentPage; }
    // These two bring a place along the strip to the middle.
    void JumpTo(float x);
    void ScrollTo(float x);
    void SetPageListsScrollable(bool scrollable);

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void OnTouchMoved(const TouchMoveArgs& args) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;

    /// From left to right.
    List<SwiperPage> pages;

protected:
    void Awake() override;
    void Update() override;

private:
    void TurnPage(int step);
    void SelectCurrentPage();
    int GetNearestPage() const;
    Vector3 GetTravel(const Camera& camera, Vector3 screenPosition) const;
    /// Whether a sideways move, in world units, is far enough to be a swipe rather than a finger's wobble.
    bool IsSwipe(float travel) const;
    void PlaceContent(float x);

    Ref<Transform> content;
    /// How far the strip may be dragged past either end.
    float overscroll = 0;
    float followSpeed = 5;
    /// In world units for each pixel of the screen's width.
    float dragThreshold = 0.15f;
    /// From one indicator to the next.
    float threePageSpacing = 6;
    /// This near its end, a glide lights the new page's indicator and plays the sound.
    float selectDistance = 4;
    float stopDistance = 0.1f;

    bool isDragging = false;
    /// The page whose indicator is lit.
    int shownPage = 0;
    int currentPage = 0;
    float minX = 0;
    float maxX = 0;
    Vector3 restPosition;
    Vector3 targetPosition;
    Vector3 lastScreenPosition;
    float lastDragStep = 0;
};
