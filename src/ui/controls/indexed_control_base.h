#pragma once

#include "ui/controls/touch_control_base.h"

/// The common ancestor of the drag panels.
class IndexedControlBase : public TouchControlBase {};
