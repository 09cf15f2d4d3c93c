#include "platform/desktop/gl/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/desktop/gl/gl_texture.h"

namespace {

/// Wide enough to stand for what it was made from.
class Hash {
public:
    void AddText(std::string_view text) {
        value = (value ^ std::hash<std::string_view>{}(text)) * 0x9e3779b97f4a7c15;
        value ^= value >> 32;
    }
    /// For types without padding.
    template <class... T>
    void Add(const T&... parts) {
        (AddText({reinterpret_cast<const char*>(&parts), sizeof parts}), ...);
    }
    void Add(const TextureSlot& slot) { Add(slot.texture.get(), slot.scale, slot.offset); }

    std::uint64_t value = 0;
};

std::uint64_t HashOf(const Material& material, bool includeColor) {
    Hash hash;
    hash.Add(material.shader.get(), material.sourceBlend, material.destinationBlend, material.cull, material.depthWrite,
             material.depthTest);
    for (const auto& [name, value] : material.GetValues()) {
        if (!includeColor && name == Material::colorProperty) continue;
        hash.AddText(name);
        std::visit([&](const auto& held) { hash.Add(held); }, value);
    }
    for (const std::string& keyword : material.GetKeywords()) hash.AddText(keyword);
    return hash.value;
}

bool IsAdditive(const Material& material) {
    return material.destinationBlend == BlendFactor::One && !material.depthWrite &&
           (material.sourceBlend == BlendFactor::One || material.sourceBlend == BlendFactor::SrcAlpha);
}

/// Whether a source alpha of 0 leaves the colour below, and its alpha, as they were.
bool BlendsBySourceAlpha(const Material& material) {
    return material.sourceBlend == BlendFactor::SrcAlpha &&
           (material.destinationBlend == BlendFactor::OneMinusSrcAlpha ||
            material.destinationBlend == BlendFactor::One);
}

/// Whether the depth buffer alone decides what shows of it.
bool IsSolid(const Material& material) { return !material.IsBlended() && material.depthTest && material.depthWrite; }

}  // namespace

void DrawList::Begin(const View& newView, bool keepsAll) {
    view = newView;
    keepsFadedOut = keepsAll;
    paints.clear();
    groupsByHash.clear();
    groups.clear();
    entries.clear();
    order.clear();
}

void DrawList::Add(const DrawItem& item, const Bounds& bounds, int sortingOrder) {
    const Paint& paint = PaintOf(*item.material, item.texture != nullptr);
    // Faded-out overlays, curtains and panels would otherwise still be shaded pixel by pixel.
    const Color tint = item.tint * paint.tint;
    const Texture* texture = item.texture ? item.texture : paint.mainTexture;
    if (paint.vanishesUntinted && tint.a <= 0 && !keepsFadedOut) {
        // It will fade in later, and its picture had better be with the driver by then than decoded and sent in the
        // frame it first shows.
        if (texture) GlTexture::Of(*texture);
        return;
    }
    Style style{item.material, paint.shader, texture, nullptr, 0, false};
    const Geometry* triangles = item.geometry;
    if (item.mesh) {
        const GlMesh& mesh = GlMesh::Of(*item.mesh);
        triangles = paint.needsMesh ? nullptr : mesh.GetSmallGeometry();
        if (!triangles) {
            style = {style.material, style.shader,         style.mainTexture, &mesh,
                     item.subMesh,   Mirrors(item.matrix), item.firstIndex,   item.indexCount};
        } else if (item.indexCount >= 0) {
            return Debug::LogError("{0}: a stretch of a small mesh's triangles cannot be drawn", item.mesh->GetName());
        }
    }
    if (triangles && triangles->indices.empty()) return;

    // A NaN would break the sort.
    const float measured = view.DistanceTo(bounds.center);
    const float distance = std::isnan(measured) ? 0 : measured;
    const int group = GroupOf(style, paint.hash);
    groups[group].nearest = std::min(groups[group].nearest, distance);
    order.push_back({paint.queue, sortingOrder, distance, static_cast<int>(entries.size())});
    entries.push_back({triangles, item.matrix, tint, bounds, group});
}

void DrawList::Finish() {
    Sort();
    AssignBatches();
    Pack();
}

const DrawList::Paint& DrawList::PaintOf(const Material& material, bool hasOwnTexture) {
    if (const auto found = paints.find(&material); found != paints.end()) return found->second;
    GlShader& shader = GlShader::Of(material.shader ? *material.shader : *defaultShader);
    const Texture* mainTexture = material.GetMainTexture().get();
    const GlProgram& program = shader.GetProgram(0, hasOwnTexture || mainTexture, &material);
    const bool hasPasses = shader.GetPassCount() > 1;
    const bool tints = !program.HasColorUniform();
    return paints[&material] = {&shader,
                                mainTexture,
                                HashOf(material, !tints || hasPasses),
                                tints ? material.GetColor() : Color::white,
                                material.GetRenderQueue(),
                                program.NeedsMesh() || hasPasses,
                                shader.FadesWithTint() && BlendsBySourceAlpha(material)};
}

int DrawList::GroupOf(const Style& style, std::uint64_t paintHash) {
    Hash hash{paintHash};
    hash.Add(std::array{reinterpret_cast<std::uintptr_t>(style.mainTexture),
                        reinterpret_cast<std::uintptr_t>(style.mesh),
                        static_cast<std::uintptr_t>(style.subMesh * 2 + style.isMirrored),
                        static_cast<std::uintptr_t>(style.firstIndex), static_cast<std::uintptr_t>(style.indexCount)});
    const auto [found, isNew] = groupsByHash.try_emplace(hash.value, groups.size());
    if (isNew) groups.push_back({style, std::numeric_limits<float>::max()});
    return found->second;
}

// Solid things go a group at a time and near ones first, so that what they hide is never shaded.
void DrawList::Sort() {
    for (Place& place : order) {
        const Group& group = groups[entries[place.entry].group];
        place.distance = place.queue < RenderQueue::transparent ? group.nearest : -place.distance;
    }
    std::ranges::sort(order, {}, [](const Place& place) {
        return std::tuple(place.queue, place.sortingOrder, place.distance, place.entry);
    });
}

void DrawList::AssignBatches() {
    batches.clear();
    if (order.size() > 1) overlaps.Clear();
    // Solid things are not entered in the grid: nothing passes them but other solid things, which pass nothing else.
    int firstForSolid = 0, firstForBlended = 0;
    for (Place& place : order) {
        const Entry& entry = entries[place.entry];
        Group& group = groups[entry.group];
        const bool isSolid = IsSolid(*group.style.material), isAdditive = IsAdditive(*group.style.material);
        const bool usesGrid = !isSolid && order.size() > 1;
        const auto span = usesGrid ? OverlapGrid::SpanOf(view.Project(entry.bounds)) : OverlapGrid::Span{0, 0, -1, -1};
        const int first =
            isSolid ? firstForSolid : std::max(firstForBlended, overlaps.GetFirstAllowed(span, isAdditive));

        if (group.batches.empty() || group.batches.back() < first) {
            group.batches.push_back(batches.size());
            batches.push_back({group.style});
        }
        place.batch = *std::ranges::lower_bound(group.batches, first);
        overlaps.Mark(span, isAdditive, place.batch);
        int& barrier = isSolid ? firstForBlended : firstForSolid;
        barrier = std::max(barrier, place.batch);
    }
}

void DrawList::Pack() {
    geometry.Clear();
    instances.assign(1, {});
    std::ranges::stable_sort(order, {}, &Place::batch);
    for (const Place& place : order) {
        const Entry& entry = entries[place.entry];
        Batch& batch = batches[place.batch];
        if (batch.count == 0) batch.first = entry.geometry ? geometry.indices.size() : instances.size();
        if (entry.geometry) {
            AppendGeometry(entry);
            batch.count += entry.geometry->indices.size();
        } else {
            instances.push_back({entry.tint, {entry.matrix.GetRow(0), entry.matrix.GetRow(1), entry.matrix.GetRow(2)}});
            ++batch.count;
        }
    }
}

void DrawList::AppendGeometry(const Entry& entry) {
    const auto firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vertex& vertex : entry.geometry->vertices) {
        geometry.vertices.push_back(
            {entry.matrix.MultiplyPoint3x4(vertex.position), vertex.uv, vertex.color * entry.tint});
    }
    const std::size_t firstIndex = geometry.indices.size();
    for (const std::uint32_t index : entry.geometry->indices) geometry.indices.push_back(firstVertex + index);
    if (!Mirrors(entry.matrix)) return;
    for (std::size_t i = firstIndex; i + 2 < geometry.indices.size(); i += 3) {
        std::swap(geometry.indices[i], geometry.indices[i + 1]);
    }
}
