#pragma once

#include "platform/scripting.h"

/// Gives its renderer's own material a drawing queue when it starts.
class RenderQueueSetter : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    int baseQueue = 2000;
    /// Added to the base, so that objects of one queue can be ordered.
    int offset = 0;
};
