/*
 * Builds resource names from numbers, and a folder path from the location of the game's data.
 */
#include "foundation/utilities/resource_paths.h"

#include "platform/assets/resources.h"
#include "platform/services/application.h"

Ref<GameObject> ResourcePaths::LoadByIndex(int index) {
    return Resources::Load<GameObject>(Text::Format("numbered/{0}", index));
}

// The order matters: 3 and 1 load "numbered/3_1", while 1 and 3 load "numbered/1_3".
Ref<GameObject> ResourcePaths::LoadByIndices(int first, int second) {
    return Resources::Load<GameObject>(Text::Format("numbered/{0}_{1}", first, second));
}

std::string DataPathHelper::GetSiblingFolder() {
    // The first parent is the program's folder and the second is the one around it:
    // "/games/ship/data" gives "/games/Documents".
    return (Application::GetDataPath().parent_path().parent_path() / "Documents").string();
}
