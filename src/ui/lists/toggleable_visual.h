#pragma once

#include "platform/scripting.h"

class ShowHideTransition;

/// The scroll indicator of a list: a bar that is longer the more of the list is in view, and travels down its local y.
class ToggleableVisual {
public:
    void Describe(Schema& schema);

    bool IsEnabled() const { return enabled; }
    /// Disabling hides it at once, and for good.
    void SetEnabled(bool value);
    bool IsVisible() const;
    void SetVisible(bool visible);
    bool HasBar() const { return static_cast<bool>(bar); }
    float GetTravel() const { return travel; }
    /// For a list whose view grows; the bar follows at the next Setup.
    void SetTravel(float distance) { travel = currentTravel = distance; }

    /// Takes the bar's place as that of a list at its top.
    void RecordStart();
    void Setup(int rowCount, int visibleCount);
    /// `axis` is the direction in which the rows follow each other, either way round.
    void UpdatePosition(const List<Ref<Transform>>& rows, float spacing, float viewLength, Vector3 axis = Vector3::up);

private:
    /// Stands in for the transition.
    Ref<GameObject> visualObject;
    Ref<ShowHideTransition> transition;
    Ref<Transform> bar;
    /// How far the bar of an endless list would move.
    float travel = 0;
    /// The bar's y scale when every row is in view.
    float maxBarScale = 10.02f;
    bool enabled = true;

    float currentTravel = 0;
    Vector3 barStart;
};
