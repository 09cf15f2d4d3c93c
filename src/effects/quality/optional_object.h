#pragma once

#include "platform/scripting.h"

/// Marks its object as scenery that a weak device can do without: it reports the object to the OptionalObjectHub when
/// it wakes, which may remove it at once, and reports it gone when it is destroyed.
class OptionalObject : public Script {
protected:
    void Awake() override;
    void OnDestroy() override;
};
