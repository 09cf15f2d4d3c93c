#pragma once

#include "platform/scripting.h"

/// Marks scenery whose mesh stays out of the combined meshes of its section, because it moves or its material
/// changes. Presets without `excludeMarkedMeshes` merge it all the same.
class KeepMeshSeparate : public Script {};
