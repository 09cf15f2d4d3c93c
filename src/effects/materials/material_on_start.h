#pragma once

#include "platform/scripting.h"

class Material;

/// Gives its object's renderer a material when it starts.
class MaterialOnStart : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Shared<Material> material;
};
