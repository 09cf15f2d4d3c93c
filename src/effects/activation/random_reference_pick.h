#pragma once

#include "platform/scripting.h"

/// When it starts, hands one of its objects, picked at random, to the first field of another script. That field must
/// hold an object or a transform.
class RandomReferencePick : public Script {
public:
    /// Its target may read the field in its own Start, so the pick is made first.
    static constexpr int startOrder = -1;

    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Ref<Script> target;
    /// At least one.
    List<Ref<GameObject>> choices;
};
