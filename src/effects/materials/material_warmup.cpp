/*
 * Start lays out pairs of copies along the object's right axis. Spawn makes each copy and records
 * it in spawnedObjects, and a delayed CleanUp destroys what is recorded there.
 */
#include "effects/materials/material_warmup.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(MaterialWarmup);

namespace {

/// Between the copies, in world units.
constexpr float spacing = 0.005f;
constexpr float showSeconds = 1.5f;

}  // namespace

void MaterialWarmup::Describe(Schema& schema) {
    schema.Field("prefab", prefab).Required();
    schema.Field("materials", materials);
}

void MaterialWarmup::Start() {
    for (const Ref<GameObject>& spawned : spawnedObjects) Destroy(*spawned);
    spawnedObjects.clear();
    const Transform& own = GetTransform();
    for (int i = 0; i < materials.Count(); ++i) {
        // The third material (i = 2) stands 0.01 to the right. A material that Spawn skips leaves
        // its gap, since the place depends on the index alone.
        const Vector3 position = own.GetPosition() + own.GetRight() * (spacing * i);
        // The second copy lies just below, so that the first never hides it.
        Spawn(materials[i], position);
        Spawn(materials[i], position - own.GetUp() * spacing);
    }
    Invoke(&MaterialWarmup::CleanUp, showSeconds);
}

void MaterialWarmup::Spawn(const Shared<Material>& material, Vector3 position) {
    if (!material || !material->shader) return;
    // The name is lowered first because the text sought is lower case: "BlitCopy" becomes
    // "blitcopy" and is skipped.
    if (Text::ToLower(material->shader->GetName()).find(skippedShaderText) != std::string::npos) return;
    const Ref<GameObject> copy = Instantiate(prefab, position, GetTransform().GetRotation());
    copy->GetTransform().SetParent(GetTransform());
    copy->SetName(material->shader->GetName());
    // Recorded before the renderer is looked up, so that a copy without one is removed too.
    spawnedObjects.push_back(copy);
    if (const Ref<Renderer> renderer = copy->GetComponent<Renderer>()) renderer->SetSharedMaterial(material);
}

void MaterialWarmup::CleanUp() {
    for (const Ref<GameObject>& spawned : spawnedObjects) {
        if (spawned) Destroy(*spawned);
    }
    spawnedObjects.clear();
    Destroy(GetGameObject());
}
