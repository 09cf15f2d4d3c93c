#pragma once

#include "platform/scripting.h"

/// A text that is drawn with the particles of its object's own system, through the scene's ParticleText.
class ParticleTextLabel : public Script {
public:
    void Describe(Schema& schema) override;

    /// Shows nothing when the scene has no ParticleText.
    void Show(const std::string& text);

    std::string labelText;
    /// World units for one pixel of the font.
    float pixelSize = 0;
    /// Seconds; each particle is given a start lifetime between the two.
    float lifetimeMin = 0;
    float lifetimeMax = 0;
    /// Shows `labelText` at the start.
    bool showOnStart = false;

protected:
    void Start() override;
};
