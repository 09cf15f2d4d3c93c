#pragma once

#include "platform/scripting.h"

/// Marks an object, such as a wave's spawner, that the endless mode moves ahead once it has fallen behind.
class EndlessRecyclePoint : public Script {};

// These mark content of which the endless mode keeps laying copies ahead, group by group.
class EndlessContentA : public Script {};
/// Also marks every unit that is placed in a scene, endless or not; others are missing from the kill goal.
class EndlessContentB : public Script {};
class EndlessContentC : public Script {};
class EndlessContentD : public Script {};
