#pragma once

#include "platform/scripting.h"

/// Where scenery that a weak device can do without reports in and out. Devices whose preset has no projected
/// shadows lose those objects as they arrive.
class OptionalObjectHub {
public:
    static inline Event<GameObject&> OnObjectAdded;
    static inline Event<GameObject&> OnObjectRemoved;

    /// Raises OnObjectAdded even for an object that it destroys.
    static void Add(GameObject& object);
    static void Remove(GameObject& object) { OnObjectRemoved.Raise(object); }
};
