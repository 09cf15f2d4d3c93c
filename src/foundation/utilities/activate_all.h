#pragma once

#include "platform/scripting.h"

/// For objects that content may leave out, or that may be gone by now.
inline void SetActiveIfPresent(Ref<GameObject> object, bool active) {
    if (object) object->SetActive(active);
}

inline void ActivateAll(const List<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) SetActiveIfPresent(object, true);
}
