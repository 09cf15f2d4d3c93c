#pragma once

#include "platform/scripting.h"

/// Marks a mesh below a shadow projector's caster roots that the projector leaves out, such as the shore of a
/// cliff, which lies on the water that would receive its shadow and so throws none worth drawing.
class CastsNoShadow : public Script {};
