/*
 * Answers layer lookups from a table that is loaded once, on first use. When loading yields
 * nothing, an empty table stands in, so names give -1 and collision masks are empty.
 */
#include "platform/scene/layer_mask.h"

#include "platform/assets/schema.h"

namespace {

class LayerTable : public Asset {
public:
    static const LayerTable& Get() {
        static const Shared<LayerTable> loaded = Resources::Load<LayerTable>("layers");
        static const LayerTable none;
        return loaded ? *loaded : none;
    }

    void Describe(Schema& schema) override {
        schema.Field("layers", layers);
        schema.Field("collisions", collisions);
    }

    void OnLoaded() override {
        for (const auto& [first, second] : collisions) {
            const int a = Require(first);
            const int b = Require(second);
            // Each pair is entered both ways: for layers 3 and 5, meets[3] gains bit 5 and
            // meets[5] gains bit 3.
            meets[a] = meets[a] | LayerMask::Of(b);
            meets[b] = meets[b] | LayerMask::Of(a);
        }
    }

    int IndexOf(std::string_view name) const {
        const int* index = layers.Find(std::string(name));
        // An index outside 0 to 31 counts as an unknown name, which keeps what Require returns
        // within `meets`.
        return index && LayerMask::All().Contains(*index) ? *index : -1;
    }

    std::array<LayerMask, LayerMask::layerCount> meets;

private:
    int Require(const std::string& name) const {
        if (IndexOf(name) < 0) throw ContentError("there is no layer " + name);
        return IndexOf(name);
    }

    OrderedMap<std::string, int> layers;
    List<std::array<std::string, 2>> collisions;
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return LayerTable::Get().IndexOf(name); }

LayerMask LayerMask::GetCollisionMask(int layer) {
    return All().Contains(layer) ? LayerTable::Get().meets[layer] : LayerMask{};
}
