#include "platform/graphics/renderer.h"

#include <typeinfo>
#include <unordered_set>

#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"

namespace {

std::vector<Renderer*> renderers;

/// The kinds of renderer that the visibility test measures without a virtual call.
enum class Kind : std::uint8_t { Other, Sprite, Mesh };

Kind KindOf(const Renderer& renderer) {
    if (typeid(renderer) == typeid(SpriteRenderer)) return Kind::Sprite;
    return typeid(renderer) == typeid(MeshRenderer) ? Kind::Mesh : Kind::Other;
}

/// What the visibility test reads of each listed renderer, by the same index, so that for a sprite or a mesh it reads
/// this and its transform's pose, and not the renderer: with tens of thousands of shots, each renderer's lines are a
/// trip to memory.
struct Listed {
    Transform* transform;
    /// A sprite renderer's sprite or a mesh renderer's mesh, a copy kept in step by their setters. Thousands of
    /// renderers share one, which therefore stays in the cache.
    const void* shape;
    /// A copy of a sprite renderer's size.
    Vector2 size;
    /// The layer of the renderer's object.
    int layer;
    /// A copy of the renderer's `isVisible`.
    bool isVisible;
    Kind kind;
};
std::vector<Listed> listed;

void CopyShape(const Renderer& renderer, Listed& entry) {
    if (entry.kind == Kind::Sprite) {
        const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
        entry.shape = sprite.GetSprite().get();
        entry.size = sprite.GetSize();
    } else if (entry.kind == Kind::Mesh) {
        entry.shape = static_cast<const MeshRenderer&>(renderer).GetSharedMesh().get();
    }
}

struct View {
    Frustum frustum;
    LayerMask layers;
};

Bounds MeasureBounds(const Renderer& renderer, const Listed& entry) {
    switch (entry.kind) {
        case Kind::Sprite:
            return SpriteRenderer::MeasureBounds(static_cast<const Sprite*>(entry.shape), entry.size, *entry.transform);
        case Kind::Mesh: return MeshRenderer::MeasureBounds(static_cast<const Mesh*>(entry.shape), *entry.transform);
        case Kind::Other: break;
    }
    return renderer.GetBounds();
}

// The bounds cost the most, so a renderer that no camera's layers take in is not measured.
bool IsSeen(const Renderer& renderer, const Listed& entry, const std::vector<View>& views) {
    if (std::ranges::none_of(views, [&](const View& view) { return view.layers.Contains(entry.layer); })) return false;
    const Bounds bounds = MeasureBounds(renderer, entry);
    return std::ranges::any_of(views, [&](const View& view) {
        return view.layers.Contains(entry.layer) && GeometryUtility::TestPlanesAABB(view.frustum, bounds);
    });
}

/// The transforms lie all over memory, and measuring a renderer reads its transform's pose and its parent's, which a
/// shot's sprite must check, and for other kinds the renderer itself. Asking for each some turns ahead lets those
/// trips to memory overlap instead of coming one after another. Inlined by force, because GCC judges a function that
/// only prefetches to have no effect and drops the call.
[[gnu::always_inline]] inline void PrefetchAhead(std::size_t i) {
    constexpr std::size_t rendererAhead = 12, poseAhead = 8, parentAhead = 4;
    if (i + rendererAhead < renderers.size() && listed[i + rendererAhead].kind == Kind::Other)
        Object::PrefetchLines(renderers[i + rendererAhead], 4);
    if (i + poseAhead < renderers.size()) listed[i + poseAhead].transform->PrefetchPose();
    if (i + parentAhead < renderers.size()) listed[i + parentAhead].transform->PrefetchParentPose();
}

/// What the device mirrors for a renderer: its mesh, if it has one of its own kind, and its pictures.
std::vector<const GpuBacked*> FindMirrored(const Renderer& renderer) {
    std::vector<const GpuBacked*> mirrored;
    for (const Shared<Material>& material : renderer.GetSharedMaterials()) {
        if (!material) continue;
        for (const ShaderProperties::Entry& entry : material->GetValues()) {
            const auto* slot = std::get_if<TextureSlot>(&entry.value);
            if (slot && dynamic_cast<const Texture2D*>(slot->texture.get())) mirrored.push_back(slot->texture.get());
        }
    }
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
        meshRenderer && meshRenderer->GetSharedMesh())
        mirrored.push_back(meshRenderer->GetSharedMesh().get());
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    if (sprite && sprite->GetSprite() && dynamic_cast<const Texture2D*>(sprite->GetSprite()->GetTexture().get()))
        mirrored.push_back(sprite->GetSprite()->GetTexture().get());
    return mirrored;
}

/// Reading leaves the material shared; writing makes the renderer its own.
template <class T>
void DescribeMaterialValue(Schema& schema, Renderer* renderer, std::string_view name, std::string_view property,
                           T (ShaderProperties::*get)(std::string_view) const,
                           void (ShaderProperties::*set)(std::string_view, T)) {
    schema.Property(
        name, renderer, [=](Renderer* self) { return (*self->GetSharedMaterial().*get)(property); },
        [=](Renderer* self, T value) { (*self->GetMaterial().*set)(property, value); });
}

}  // namespace

const std::vector<Renderer*>& Renderer::GetAll() { return renderers; }

void Renderer::UpdateVisibility() {
    std::vector<View> views;
    for (const Ref<Camera>& camera : Camera::GetAllCameras()) {
        views.push_back({GeometryUtility::CalculateFrustumPlanes(*camera), camera->cullingMask});
    }
    // The messages come afterwards, because their handlers change the list.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        PrefetchAhead(i);
        const Listed& entry = listed[i];
        if (IsSeen(*renderers[i], entry, views) != entry.isVisible)
            changes.emplace_back(renderers[i], !entry.isVisible);
    }
    for (const auto& [renderer, isSeen] : changes) {
        if (renderer && renderer->IsRunning()) renderer->SetVisible(isSeen);
    }
}

// A picture's pixels stay in memory or come back from its file, and a mesh's data is let go only where it can be made
// again, so each copy can be sent again; a render texture's picture could not, and stays.
void Renderer::ForgetCopiesNoCameraDraws() {
    LayerMask drawn;
    for (const Ref<Camera>& camera : Camera::GetAllCameras()) {
        if (camera && camera->IsActiveAndEnabled()) drawn = drawn | camera->cullingMask;
    }
    std::unordered_set<const GpuBacked*> kept;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (drawn.Contains(listed[i].layer))
            std::ranges::copy(FindMirrored(*renderers[i]), std::inserter(kept, kept.end()));
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (drawn.Contains(listed[i].layer)) continue;
        for (const GpuBacked* mirrored : FindMirrored(*renderers[i])) {
            if (!kept.contains(mirrored)) mirrored->GetGpuResource().reset();
        }
    }
}

void Renderer::OnLayerChanged(const GameObject& object) {
    for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
        if (renderer->listIndex >= 0) listed[renderer->listIndex].layer = object.GetLayer();
    }
}

void Renderer::SetVisible(bool value) {
    if (listIndex >= 0) listed[listIndex].isVisible = value;
    if (std::exchange(isVisible, value) == value) return;
    GetGameObject().Notify(value ? &Script::OnBecameVisible : &Script::OnBecameInvisible);
}

void Renderer::Describe(Schema& schema) {
    schema.Field("material", material);
    schema.Field("extraMaterials", extraMaterials);
    schema.Field("sortingOrder", sortingOrder);

    using Values = ShaderProperties;
    for (const std::string_view name : {"material.color", "material.tintColor", "material.emissionColor"}) {
        DescribeMaterialValue(schema, this, name, name.substr(name.find('.') + 1), &Values::GetColor,
                              &Values::SetColor);
    }
    DescribeMaterialValue(schema, this, "material.mainTextureOffset", Material::mainTextureProperty,
                          &Values::GetTextureOffset, &Values::SetTextureOffset);
    DescribeMaterialValue(schema, this, "material.mainTextureScale", Material::mainTextureProperty,
                          &Values::GetTextureScale, &Values::SetTextureScale);
}

void Renderer::OnEnable() {
    listIndex = static_cast<int>(renderers.size());
    renderers.push_back(this);
    listed.push_back({.transform = &GetTransform(),
                      .shape = nullptr,
                      .size = Vector2::zero,
                      .layer = GetGameObject().GetLayer(),
                      .isVisible = isVisible,
                      .kind = KindOf(*this)});
    CopyShape(*this, listed.back());
}

void Renderer::OnShapeChanged() {
    if (listIndex >= 0) CopyShape(*this, listed[listIndex]);
}

void Renderer::OnDisable() {
    if (listIndex < 0) return;
    renderers[listIndex] = renderers.back();
    renderers[listIndex]->listIndex = listIndex;
    renderers.pop_back();
    listed[listIndex] = listed.back();
    listed.pop_back();
    listIndex = -1;
    // Scripts hear of it only when the renderer alone was switched off, not when they are going away with it.
    if (IsEnabled()) isVisible = false;
    SetVisible(false);
}

const Shared<Material>& Renderer::GetDefaultMaterial() const {
    static const auto blended = std::make_shared<Material>(nullptr, BlendMode::Alpha);
    return blended;
}

const Shared<Material>& Renderer::MaterialAt(int index) const {
    const Shared<Material>& assigned = index == 0 ? material : extraMaterials[index - 1];
    return assigned ? assigned : GetDefaultMaterial();
}

Shared<Material> Renderer::Own(int index) {
    if (index >= copies.Count()) copies.resize(index + 1);
    if (copies[index] != MaterialAt(index)) {
        copies[index] = std::make_shared<Material>(*MaterialAt(index));
        (index == 0 ? material : extraMaterials[index - 1]) = copies[index];
    }
    return copies[index];
}

List<Shared<Material>> Renderer::GetMaterials() {
    for (int i = 0; i < GetMaterialCount(); ++i) Own(i);
    return GetSharedMaterials();
}

List<Shared<Material>> Renderer::GetSharedMaterials() const {
    List<Shared<Material>> all;
    for (int i = 0; i < GetMaterialCount(); ++i) all.push_back(MaterialAt(i));
    return all;
}

void Renderer::SetMaterials(const List<Shared<Material>>& values) {
    material = values.empty() ? nullptr : values.front();
    extraMaterials.assign(values.begin() + (values.empty() ? 0 : 1), values.end());
}

void GeneratedRenderer::AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) {
    built.Clear();
    BuildGeometry(camera, built);
    if (!built.indices.empty()) items.push_back({.geometry = &built, .material = MaterialAt(0).get()});
}
