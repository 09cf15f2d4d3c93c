#pragma once

#include "platform/scripting.h"

class TouchButton;

/// A button that tells everybody of its clicks, interactable or not.
class PressReportButton {
public:
    static inline Event<TouchButton&> OnPressed;
};
