#pragma once

#include "foundation/singleton_behaviour.h"
#include "platform/core/ordered_map.h"

class Material;
class SpriteBatch;
class SpriteBatchElement;

/// Gathers the scene's batched sprites into one SpriteBatch for each material, made when the first sprite of that
/// material is enabled and kept while the manager lives. The batches are its children.
class SpriteBatchManager : public SingletonBehaviour<SpriteBatchManager> {
public:
    /// Before the sprites that it gathers.
    static constexpr int executionOrder = -50;

    void Register(SpriteBatchElement& element, const Shared<Material>& material);
    void Unregister(SpriteBatchElement& element, const Shared<Material>& material);

    /// Null when no sprite of the material has been enabled yet.
    Ref<SpriteBatch> FindBatch(const Shared<Material>& material) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SpriteBatch& CreateBatch(const SpriteBatchElement& element, const Shared<Material>& material);

    OrderedMap<Shared<Material>, Ref<SpriteBatch>> batches;
};
