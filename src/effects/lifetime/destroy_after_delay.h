#pragma once

#include "platform/scripting.h"

/// Destroys its object, or only switches it off, some seconds of scaled time after it starts or is enabled.
class DestroyAfterDelay : public Script {
public:
    void Describe(Schema& schema) override;
    void Trigger() { Run(); }

    float delay = 0;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Run();
    Routine DeactivateLater();

    bool onStart = true;
    bool onEnable = false;
    bool deactivateOnly = false;
};
