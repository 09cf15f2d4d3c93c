#pragma once

#include "platform/scripting.h"

class Texture;

/// Gives textures the mip-map bias of the graphics preset, or a much sharper one in the low-resolution mode.
class MipBiasController : public Script {
public:
    void Describe(Schema& schema) override;
    void Apply(bool isLowResolution);

protected:
    void OnEnable() override;
    void Start() override;

private:
    List<Shared<Texture>> texturesA;
    List<Shared<Texture>> texturesB;

    float bias = 0;
};
