#pragma once

#include <functional>

#include "pilot/journey.h"

class Pilot;

using Step = std::function<void(Pilot&)>;

/// Reads one line of a script. Both this and the step throw StepError.
Step ParseStep(Words words);
