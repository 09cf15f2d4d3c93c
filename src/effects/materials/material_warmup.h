#pragma once

#include "platform/scripting.h"

class Material;

/// Shows each listed material once, on two tiny copies of a prefab just beside the object, so that the first real
/// use does not stutter; then it removes the copies and itself.
class MaterialWarmup : public Script {
public:
    /// Shaders whose name contains this are for whole pictures and never drawn on a mesh.
    static constexpr std::string_view skippedShaderText = "blit";

    void Describe(Schema& schema) override;

    int GetSpawnedCount() const { return spawnedObjects.Count(); }

protected:
    void Start() override;

private:
    void Spawn(const Shared<Material>& material, Vector3 position);
    void CleanUp();

    /// Has a renderer.
    Ref<GameObject> prefab;
    List<Shared<Material>> materials;

    List<Ref<GameObject>> spawnedObjects;
};
