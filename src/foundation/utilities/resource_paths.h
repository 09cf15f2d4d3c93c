#pragma once

#include "platform/scripting.h"

namespace ResourcePaths {

/// The prefabs "numbered/3" and "numbered/3_1"; null when there is none.
Ref<GameObject> LoadByIndex(int index);
Ref<GameObject> LoadByIndices(int first, int second);

}  // namespace ResourcePaths

namespace DataPathHelper {

/// The folder "Documents" beside the program's own folder, which holds the game's data.
std::string GetSiblingFolder();

}  // namespace DataPathHelper
