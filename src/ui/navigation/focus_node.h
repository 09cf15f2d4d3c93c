#pragma once

#include "platform/scripting.h"

class ShowHideTransition;
class TouchControlBase;

/// The commands of a game controller that the basic controls understand. Screens add their own, so they travel as ints.
namespace NavigationCommands {

inline constexpr int submit = 1;
inline constexpr int back = 3;
inline constexpr int right = 5;
inline constexpr int left = 6;
inline constexpr int up = 7;
inline constexpr int down = 8;
inline constexpr int decrease = 11;
inline constexpr int increase = 12;

}  // namespace NavigationCommands

/// Where the focus can go from a control, and how the control shows that it has it.
class FocusNode {
public:
    using Candidates = List<Ref<TouchControlBase>>;

    void Describe(Schema& schema);

    bool IsHighlighted() const { return highlighted; }
    void SetHighlighted(bool value);

    /// To the right, to the left, above and below. The first usable candidate wins.
    Candidates neighbours1, neighbours2, neighbours3, neighbours4;
    Candidates submitTargets;
    Ref<ShowHideTransition> highlightTransition;
    /// Stands in for the transition.
    Ref<GameObject> highlightObject;

private:
    bool highlighted = true;
};
