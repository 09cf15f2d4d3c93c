#pragma once

#include "foundation/gestures/press_recognizers.h"

/// Five test areas along the bottom of the screen: three presses on the left and two regions on the right.
class GestureDebugView {
public:
    static constexpr int areaCount = 5;

    GestureDebugView();
    GestureDebugView(const GestureDebugView&) = delete;
    ~GestureDebugView();

    /// Runs the manager's step itself.
    void UpdateRecognizerStates();
    /// Puts a translucent quad over each area.
    void Draw() const;
    /// The first region counts only in the frame of its press.
    bool IsAreaActive(int index) const { return isActive.at(index); }

private:
    static void DrawArea(const GestureRect& area, Color color);
    void MarkRegionPressed();

    std::array<Shared<GestureRecognizerBase>, areaCount> recognizers;
    std::array<bool, areaCount> isActive{};
};

/// Shows a GestureDebugView and which of its areas are active.
class GestureDebugHost : public Script {
public:
    void OnGUI() override;

    /// Made at the start.
    std::optional<GestureDebugView> view;

protected:
    void Start() override { view.emplace().Draw(); }
    void Update() override { view->UpdateRecognizerStates(); }
    void OnDestroy() override { view.reset(); }
};
