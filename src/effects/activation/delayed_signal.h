#pragma once

#include "platform/scripting.h"

/// Announces once that a while has passed since it started.
class DelayedSignal : public Script {
public:
    /// The blast weapon takes it for a charge.
    static inline Event<> OnElapsed;

    void Describe(Schema& schema) override;

protected:
    void Start() override { StartCoroutine(Wait()); }

private:
    Routine Wait();

    /// Scaled seconds.
    float delay = 4;
};
