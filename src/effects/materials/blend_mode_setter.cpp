/*
 * Looks up a mode in a table and writes that row's blend factors, depth writing, keyword and
 * render queue to a material. Start does this for the materials of the renderer on the same
 * object, which must exist; other code can call the static method on any material.
 */
#include "effects/materials/blend_mode_setter.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(BlendModeSetter);

namespace {

constexpr const char* alphaTestKeyword = "ALPHA_TEST";
constexpr const char* alphaBlendKeyword = "ALPHA_BLEND";
constexpr const char* alphaPremultiplyKeyword = "ALPHA_PREMULTIPLY";

// A row holds the complete setup of a mode, so changing from one mode to another leaves none of
// these settings behind.
struct BlendSetup {
    BlendFactor source;
    BlendFactor destination;
    bool depthWrite;
    const char* keyword;
    int queue;
};

// Indexed by the number of the mode, so the rows must keep the order of the enum: Fade is 2 and
// takes the third row, with source alpha blending and no depth writing.
constexpr BlendSetup setups[] = {
    {BlendFactor::One, BlendFactor::Zero, true, nullptr, -1},
    {BlendFactor::One, BlendFactor::Zero, true, alphaTestKeyword, RenderQueue::alphaTest},
    {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false, alphaBlendKeyword, RenderQueue::transparent},
    {BlendFactor::One, BlendFactor::OneMinusSrcAlpha, false, alphaPremultiplyKeyword, RenderQueue::transparent},
};

}  // namespace

void BlendModeSetter::Describe(Schema& schema) { schema.Field("mode", mode); }

void BlendModeSetter::SetBlendMode(Material& material, Mode mode) {
    const int index = static_cast<int>(mode);
    // Guards the table against a number outside the enum, and returns before the material is
    // touched.
    if (index < 0 || index >= static_cast<int>(std::size(setups))) return;
    const BlendSetup& setup = setups[index];
    material.sourceBlend = setup.source;
    material.destinationBlend = setup.destination;
    material.depthWrite = setup.depthWrite;
    for (const char* keyword : {alphaTestKeyword, alphaBlendKeyword, alphaPremultiplyKeyword}) {
        // Compares pointers, not text, which works because the table holds these same constants.
        // The opaque row has a null keyword that matches none, so all three are switched off.
        if (keyword == setup.keyword) {
            material.EnableKeyword(keyword);
        } else {
            material.DisableKeyword(keyword);
        }
    }
    material.SetRenderQueue(setup.queue);
}

void BlendModeSetter::Start() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    for (const Shared<Material>& material : renderer->GetMaterials()) {
        if (material) SetBlendMode(*material, mode);
    }
    SetBlendMode(*renderer->GetMaterial(), mode);
}
