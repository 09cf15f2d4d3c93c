#pragma once

#include "platform/scripting.h"

/// A text that is drawn with the particles of its object's own system.
class ParticleTextLabel : public Script {};
