#pragma once

#include "platform/scripting.h"

/// Refreshes the SettingsStore whenever the map is rebuilt, and may impose a variant over the server's choice.
class SettingsVariantOverride : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;

private:
    void OnViewRefreshing();
    void Apply();

    /// Empty leaves the choice to the server.
    std::string variantName;
    bool isSubscribed = false;
};
