/*
 * Holds a control's focus links and switches the look that marks it as focused. SetHighlighted
 * acts on changes alone, preferring the transition to the plain object.
 */
#include "ui/navigation/focus_node.h"

#include "tween/transitions/show_hide_transition.h"
#include "ui/controls/touch_control_base.h"

void FocusNode::Describe(Schema& schema) {
    schema.Field("neighbours1", neighbours1);
    schema.Field("neighbours2", neighbours2);
    schema.Field("neighbours3", neighbours3);
    schema.Field("neighbours4", neighbours4);
    schema.Field("submitTargets", submitTargets);
    schema.Field("highlightTransition", highlightTransition);
    schema.Field("highlightObject", highlightObject);
    schema.Field("highlighted", highlighted);
}

void FocusNode::SetHighlighted(bool value) {
    // The flag starts true unless content sets it, so a first call with false gets through and
    // hides the highlight.
    if (std::exchange(highlighted, value) == value) return;
    if (highlightTransition) {
        highlightTransition->Show(value);
    } else if (highlightObject) {
        highlightObject->SetActive(value);
    }
}
