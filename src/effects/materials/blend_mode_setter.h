#pragma once

#include "platform/scripting.h"

class Material;

/// Puts its renderer's materials into one of four ways of blending when it starts. The keywords are those of the
/// `standard` shader: with another the factors and the queue still change.
class BlendModeSetter : public Script {
public:
    enum class Mode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    /// A mode outside the four changes nothing.
    static void SetBlendMode(Material& material, Mode mode);

    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Mode mode = Mode::Opaque;
};
