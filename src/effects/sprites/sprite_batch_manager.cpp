/*
 * Sorts sprites into batches by material as they come and go. The sprites' static events drive
 * Register and Unregister, which look the material up in `batches`; a miss on enable makes a child
 * object with its own renderer and SpriteBatch. A disable leaves the batch in the map for the next
 * sprite of that material.
 */
#include "effects/sprites/sprite_batch_manager.h"

#include "effects/post/pixel_render_mode.h"
#include "effects/sprites/sprite_batch.h"
#include "effects/sprites/sprite_batch_element.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(SpriteBatchManager);

namespace {

/// Keeps a pixelated picture sharp.
constexpr float lowResolutionMipBias = -2;

}  // namespace

void SpriteBatchManager::Awake() {
    SingletonBehaviour::Awake();
    // An unregistered instance must not listen, or it would make a second batch and draw the same
    // sprites twice.
    if (!IsRegistered()) return;
    SpriteBatchElement::OnElementEnabled.Add(this, &SpriteBatchManager::Register);
    SpriteBatchElement::OnElementDisabled.Add(this, &SpriteBatchManager::Unregister);
}

void SpriteBatchManager::OnDestroy() {
    if (IsRegistered()) {
        // The events are static and outlive the manager, so its handlers have to go before it
        // does.
        SpriteBatchElement::OnElementEnabled.RemoveAll(this);
        SpriteBatchElement::OnElementDisabled.RemoveAll(this);
        batches.clear();
    }
    SingletonBehaviour::OnDestroy();
}

void SpriteBatchManager::Register(SpriteBatchElement& element, const Shared<Material>& material) {
    // An entry whose batch is null counts as a miss, and CreateBatch overwrites it.
    if (const Ref<SpriteBatch>* batch = batches.Find(material); batch && *batch) return (*batch)->Add(element);
    CreateBatch(element, material).Add(element);
}

void SpriteBatchManager::Unregister(SpriteBatchElement& element, const Shared<Material>& material) {
    if (const Ref<SpriteBatch>* batch = batches.Find(material); batch && *batch) (*batch)->Remove(element);
}

Ref<SpriteBatch> SpriteBatchManager::FindBatch(const Shared<Material>& material) const {
    const Ref<SpriteBatch>* batch = batches.Find(material);
    return batch ? *batch : nullptr;
}

// The first sprite sets queue and layer for the whole batch: if it has offset 2 and a later one 5,
// both are drawn at transparent + 2.
SpriteBatch& SpriteBatchManager::CreateBatch(const SpriteBatchElement& element, const Shared<Material>& material) {
    if (const Shared<Texture> texture = material->GetMainTexture()) {
        texture->wrapMode = TextureWrapMode::Clamp;
        texture->mipMapBias = PixelRenderMode::IsActive() ? lowResolutionMipBias : 0;
    }
    GameObject& object = GameObject::Create(material->GetName());
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMaterial(material);
    renderer.GetMaterial()->SetRenderQueue(RenderQueue::transparent + element.renderQueueOffset);
    object.GetTransform().SetParent(GetTransform());
    object.SetLayer(element.GetGameObject().GetLayer());
    SpriteBatch& batch = object.AddComponent<SpriteBatch>();
    batch.material = material;
    batches[material] = batch;
    return batch;
}
