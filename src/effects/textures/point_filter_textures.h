#pragma once

#include "platform/scripting.h"

class Material;

/// Draws the main textures of some materials with hard pixel edges.
class PointFilterTextures : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    List<Shared<Material>> materials;
};
