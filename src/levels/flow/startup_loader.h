#pragma once

#include "platform/scripting.h"

/// Leads on from the first scene, once the managers have had a moment to settle.
class StartupLoader : public Script {
public:
    void LoadStartScene();

protected:
    void Start() override;
};
