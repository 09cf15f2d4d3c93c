#pragma once

#include "platform/scripting.h"

class BoxCollider;
class ScrollList;
class SpriteRenderer;

/// Grows a list, its hit area and the frames around it into the height that a screen narrower than 3:4 adds to the
/// menus' view. The list keeps its middle, so whatever lies above and below it should keep to the screen's edges.
class TallScreenFill : public Script {
public:
    /// How much taller than at 3:4 the menus' view is, in its units; 0 on a wider screen.
    static float GetAddedHeight();

    void Describe(Schema& schema) override;
    void Fit();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// The share of the added height that goes to the list; the rest stays around it.
    float share = 1;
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
