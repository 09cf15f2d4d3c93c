#pragma once

#include "platform/scripting.h"

/// Writes the lowest, current and highest frame rate into its object's TextMesh. It is switched off for players: the
/// object destroys itself when it starts.
class FpsCounter : public Script {
public:
    void Describe(Schema& schema) override;
    void ShowText();

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float noMinimum = 1000;

    void ForgetExtremes();

    /// Seconds between two measurements.
    double interval = 0.1;

    float minRate = noMinimum;
    float maxRate = 0;
    float rate = 0;
    double lastTime = 0;
    int frames = 0;
    bool wasShown = false;
};
