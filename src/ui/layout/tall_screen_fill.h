#pragma once

#include "ui/layout/tall_screen_layout.h"

class BoxCollider;
class ScrollList;
class SpriteRenderer;

/// Grows a list, its hit area and the frames around it into its share of the height that a screen narrower than 3:4
/// adds to the menus' view (all of it unless set; the rest stays around the list). The list keeps its middle, so
/// whatever lies above and below it should keep to the screen's edges.
class TallScreenFill : public TallScreenLayout {
public:
    TallScreenFill() : TallScreenLayout(1) {}
    void Describe(Schema& schema) override;
    void Fit() override;

protected:
    void Awake() override;

private:
    /// On this object unless set.
    Ref<ScrollList> list;
    Ref<BoxCollider> hitArea;
    /// The scroll bar's parent, which stays at the top of the list.
    Ref<Transform> indicator;
    /// Each with a size of its own.
    List<Ref<SpriteRenderer>> frames;

    // As they were at 3:4.
    float viewLength = 0;
    int visibleCount = 0;
    float travel = 0;
    float hitHeight = 0;
    Vector3 indicatorPlace;
    List<float> frameHeights;
};
