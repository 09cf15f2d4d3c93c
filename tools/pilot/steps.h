#pragma once

#include <functional>

#include "pilot/journey.h"

class Pilot;

using Step = std::function<void(Pilot&)>;

/// Reads one line of a script. Both this and the step throw StepError.
Step ParseStep(Words words);
/// The same for a line that may also be an `if`, `else`, `end` or `repeat`, whose step sets `Pilot::jump`.
Step ParseLine(const Journey::Line& line);
