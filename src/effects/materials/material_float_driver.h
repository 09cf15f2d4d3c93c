#pragma once

#include "platform/scripting.h"

class Material;
class Renderer;

/// Gives several renderers one copy of a material and writes `value`, which animation drives, to one of its
/// numbers every frame.
class MaterialFloatDriver : public Script {
public:
    void Describe(Schema& schema) override;

    /// Takes every renderer below the object.
    void GetRenderersInChildren();
    const Shared<Material>& GetMaterialInstance() const { return materialInstance; }

    float value = 0;

protected:
    void Start() override;
    void Update() override;

private:
    std::string propertyName;
    List<Ref<Renderer>> renderers;
    Shared<Material> materialTemplate;

    Shared<Material> materialInstance;
};
