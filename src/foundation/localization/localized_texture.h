#pragma once

#include "platform/scripting.h"

/// Shows the current language's picture on its object's renderer.
class LocalizedTexture : public Script {
public:
    void Describe(Schema& schema) override;
    void Apply();

protected:
    void Awake() override;
    void Start() override { Apply(); }

private:
    /// Names one of Localization's asset rows.
    std::string key;
};
