#pragma once

#include "ui/lists/row_list.h"
#include "ui/lists/toggleable_visual.h"

/// A long list that can be dragged while its rows outgrow the view.
class ScrollList : public RowList {
public:
    /// Every tap that reaches the list, on it or not, with the touch id, the camera and the screen position.
    /// GetDragDistance tells a tap from a quick drag.
    Event<ScrollList&, int, Camera&, Vector3> OnTapped;

    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

    /// The rows are laid out already, first to last. `extraLength` is whatever follows the last.
    void SetContent(Rows rows, float extraLength = 0);
    int GetVisibleCount() const { return visibleCount; }
    float GetViewLength() const { return viewLength; }
    /// For a view that grows with the screen; the rows follow at the next SetContent.
    void SetViewLength(float length, int visible) {
        viewLength = length;
        visibleCount = visible;
    }
    /// The height of the first row in a list that has not been scrolled.
    float GetTopRest() const { return (viewLength - spacing) / 2; }

    void MoveItems(float distance) override;
    /// MoveItems by a distance along local x in a horizontal list, and local y otherwise.
    void ScrollBy(float distance) { MoveItems(horizontal ? -distance : distance); }
    /// For a list whose first row is a header that may leave the view.
    void MoveItemsBelowHeader(float distance);
    /// Includes `last`, and knows no ends.
    void MoveRange(int first, int last, float distance);
    bool CanMove(float distance) const;
    /// Brings the row to the middle of the view, as far as the ends allow.
    void ScrollToIndex(int index) { ScrollRowTo(index, 0); }
    /// Brings the row's top edge there.
    void ScrollToIndexTop(int index) { ScrollRowTo(index, -spacing / 2); }
    /// The distance that would bring the row to the middle.
    float GetScrollOffset(int index) const;
    void ResetToTop();
    bool IsScrolledFromTop() const;

    /// Changes the order and moves nothing.
    void MoveItem(int from, int to);
    /// Exchanges both the order and the places.
    void SwapItems(int first, int second);
    /// Whether a row's move from `from` to `to` would be seen. The view counts one row less when the move passes
    /// `passed`, and any `skip` above 0 answers true.
    bool IsEitherInView(int from, int to, int passed, int skip) const;

    /// False freezes the list, and true releases it.
    void UpdateCollider(bool draggable = true);
    bool IsColliderEnabled() const;
    float GetDragDistance() const { return dragDistance; }
    void SetDragDistance(float distance) { dragDistance = distance; }

    bool OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position) override;

    ToggleableVisual indicator;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool OutgrowsView(float extraLength = 0) const;
    void ScrollRowTo(int index, float height);
    void CloseGapAtEnds();
    void UpdateIndicator();
    Routine SetUpIndicator();

    int visibleCount = 10;
    float viewLength = 130.1f;
    /// The content has changed since the indicator was last set up.
    bool isIndicatorStale = false;
};
