/*
 * Turns the items of one view into batches that can each go out as a single draw call. Add
 * resolves an item to a paint and a group and records an entry with a place in the order; Finish
 * then sorts the places, assigns batches and packs vertices, indices and instances batch by batch.
 * Begin comes first and Finish after the last Add, since each step reads what the one before left
 * in the shared lists. LeaveOutCovered may follow, walking the packed order backwards to narrow
 * batches that later opaque rectangles hide.
 */
#include "platform/desktop/gl/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/desktop/gl/gl_texture.h"

namespace {

/// Wide enough to stand for what it was made from.
class Hash {
public:
    // The running value goes into each step, so the order of the parts counts. The shift folds the
    // high half into the low one.
    void AddText(std::string_view text) {
        value = (value ^ std::hash<std::string_view>{}(text)) * 0x9e3779b97f4a7c15;
        value ^= value >> 32;
    }
    /// For types without padding.
    template <class... T>
    void Add(const T&... parts) {
        (AddText({reinterpret_cast<const char*>(&parts), sizeof parts}), ...);
    }
    // A slot counts by the identity of its texture, not by its pixels, and goes in member by
    // member rather than as raw bytes.
    void Add(const TextureSlot& slot) { Add(slot.texture.get(), slot.scale, slot.offset); }

    // Open to the outside so that GroupOf can start from a finished hash and carry on from there.
    std::uint64_t value = 0;
};

// Without the colour, materials that differ in nothing else hash the same and can share a batch,
// their colour travelling in each entry's tint instead.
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

// Such things add up to the same picture in either order among themselves, which AssignBatches
// passes on to the overlap grid.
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

/// Whether a source alpha of 1 replaces the colour below, and its alpha, whatever they were.
bool ReplacesAtFullAlpha(const Material& material) {
    // With OneMinusSrcAlpha an alpha of 1 keeps 1 - 1 = 0 of what lies below, and either source
    // factor then gives the whole source colour.
    return !material.IsBlended() ||
           (material.destinationBlend == BlendFactor::OneMinusSrcAlpha &&
            (material.sourceBlend == BlendFactor::SrcAlpha || material.sourceBlend == BlendFactor::One));
}

/// As AddQuad makes it.
bool IsOneQuad(const Geometry& geometry) {
    // A rectangle split in another way is turned down, which costs some hidden shading but never a
    // wrong picture.
    constexpr std::array<std::uint32_t, 6> quad{0, 1, 2, 0, 2, 3};
    return geometry.vertices.size() == 4 && std::ranges::equal(geometry.indices, quad);
}

/// The corners of a quad as AddQuad makes them, turned or mirrored in any way that keeps it upright on the screen.
bool IsUprightRectangle(const std::array<Vector2, 4>& corners) {
    constexpr float slack = 1e-3f;
    const auto same = [](float a, float b) { return std::abs(a - b) <= slack; };
    const auto& [a, b, c, d] = corners;
    // The corners may start along a side or along the floor: (0,0), (0,10), (20,10), (20,0) passes
    // the first test, and (0,0), (20,0), (20,10), (0,10) the second. Rectangles squeezed flat fail
    // the last line.
    const bool sidesFirst = same(a.x, b.x) && same(b.y, c.y) && same(c.x, d.x) && same(d.y, a.y);
    const bool floorFirst = same(a.y, b.y) && same(b.x, c.x) && same(c.y, d.y) && same(d.x, a.x);
    return (sidesFirst || floorFirst) && !same(a.x, c.x) && !same(a.y, c.y);
}

/// Cuts off a side of the box wherever one cover reaches across all of it, until none does.
DrawList::Box Trim(DrawList::Box box, const std::vector<DrawList::Box>& covers) {
    // One cut can make room for another, hence the repeat. Take a box from (0,0) to (100,100) with
    // covers {0,30,40,100} and {0,0,100,30}: at first only the second reaches across, raising the
    // bottom to 30. In the next round the first spans the height that is left and moves the left
    // side to 40. A cover in the middle cuts nothing, as the rest would not be a box.
    for (bool trimmed = true; trimmed && box.left < box.right && box.bottom < box.top;) {
        trimmed = false;
        for (const DrawList::Box& cover : covers) {
            const DrawList::Box before = box;
            if (cover.left <= box.left && cover.right >= box.right) {
                // The new edge is held within the box, so a cover that reaches past the far side
                // leaves the box empty and not inside out.
                if (cover.bottom <= box.bottom && cover.top > box.bottom) box.bottom = std::min(cover.top, box.top);
                if (cover.top >= box.top && cover.bottom < box.top) box.top = std::max(cover.bottom, box.bottom);
            }
            if (cover.bottom <= box.bottom && cover.top >= box.top) {
                if (cover.left <= box.left && cover.right > box.left) box.left = std::min(cover.right, box.right);
                if (cover.right >= box.right && cover.left < box.right) box.right = std::max(cover.left, box.left);
            }
            trimmed |= box != before;
        }
    }
    return box;
}

bool IsEmpty(const DrawList::Box& box) { return box.left >= box.right || box.bottom >= box.top; }

// Empty boxes are passed over, or the {0,0,0,0} that a batch starts from would stretch every union
// to the bottom left corner.
DrawList::Box Union(const DrawList::Box& a, const DrawList::Box& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

}  // namespace

// Paints are found by the material's address and not checked for later changes, so they last for
// one list only. The batches and packed data of the list before stay until Finish replaces them.
void DrawList::Begin(const View& newView, bool keepsAll) {
    view = newView;
    keepsFadedOut = keepsAll;
    paints.clear();
    groupsByHash.clear();
    groups.clear();
    entries.clear();
    order.clear();
}

// An item ends up either as triangles to be moved to world space or as an instance of a mesh. The
// entry keeps a bare pointer to the triangles, so they must outlive Finish, and LeaveOutCovered
// where it is used.
void DrawList::Add(const DrawItem& item, const Bounds& bounds, int sortingOrder) {
    const Paint& paint = PaintOf(*item.material, item.texture != nullptr);
    // Faded-out overlays, curtains and panels would otherwise still be shaded pixel by pixel.
    const Color tint = item.tint * paint.tint;
    const Texture* texture = item.texture ? item.texture : paint.mainTexture;
    // Opacity has to hold for the tint and for each vertex, as the two are multiplied in
    // AppendGeometry.
    const bool mayCover = paint.coversUntextured && !texture && tint.a >= 1 && item.geometry &&
                          IsOneQuad(*item.geometry) &&
                          std::ranges::all_of(item.geometry->vertices, [](const Vertex& v) { return v.color.a >= 1; });
    if (paint.vanishesUntinted && tint.a <= 0 && !keepsFadedOut) {
        // It will fade in later, and its picture had better be with the driver by then than decoded and sent in the
        // frame it first shows.
        if (texture) GlTexture::Of(*texture);
        return;
    }
    // Geometry is never marked as mirrored, since AppendGeometry turns its triangles round;
    // mirrored and plain pieces can thus share a batch.
    Style style{item.material, paint.shader, texture, nullptr, 0, false};
    const Geometry* triangles = item.geometry;
    if (item.mesh) {
        const GlMesh& mesh = GlMesh::Of(*item.mesh);
        // A paint that needs the mesh itself rules out the short cut, because moved triangles keep
        // only position, texture coordinates and colour.
        triangles = paint.needsMesh ? nullptr : mesh.GetSmallGeometry();
        if (!triangles) {
            style = {style.material, style.shader,         style.mainTexture, &mesh,
                     item.subMesh,   Mirrors(item.matrix), item.firstIndex,   item.indexCount};
        } else if (item.indexCount >= 0) {
            // AppendGeometry copies all the indices of a piece and knows nothing of a first index
            // or a count.
            return Debug::LogError("{0}: a stretch of a small mesh's triangles cannot be drawn", item.mesh->GetName());
        }
    }
    // An item without triangles could otherwise open a batch with nothing in it.
    if (triangles && triangles->indices.empty()) return;

    // A NaN would break the sort.
    const float measured = view.DistanceTo(bounds.center);
    const float distance = std::isnan(measured) ? 0 : measured;
    const int group = GroupOf(style, paint.hash);
    groups[group].nearest = std::min(groups[group].nearest, distance);
    // The place takes the index that the entry is about to get, so it has to be pushed before the
    // entry.
    order.push_back({paint.queue, sortingOrder, distance, static_cast<int>(entries.size())});
    entries.push_back({triangles, item.matrix, tint, bounds, group, paint.staysInBox && triangles, mayCover});
}

// Sorting waits until now because a group's nearest distance is known only after the last Add.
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
    // When the program has no uniform for the colour, the colour is multiplied into the tint and
    // left out of the hash. Further passes put it back into the hash, as only the first pass was
    // asked.
    const bool tints = !program.HasColorUniform();
    const bool staysInBox = shader.IsPlainPicture() && !hasPasses && !material.depthWrite;
    return paints[&material] = {&shader,
                                mainTexture,
                                HashOf(material, !tints || hasPasses),
                                tints ? material.GetColor() : Color::white,
                                material.GetRenderQueue(),
                                program.NeedsMesh() || hasPasses,
                                shader.FadesWithTint() && BlendsBySourceAlpha(material),
                                staysInBox,
                                staysInBox && tints && ReplacesAtFullAlpha(material) && material.cull == CullMode::Off};
}

int DrawList::GroupOf(const Style& style, std::uint64_t paintHash) {
    Hash hash{paintHash};
    // All parts are widened to one integer type so that the array has no padding to hash. Sub-mesh
    // and mirroring share a number: sub-mesh 3 gives 6, or 7 when mirrored.
    hash.Add(std::array{reinterpret_cast<std::uintptr_t>(style.mainTexture),
                        reinterpret_cast<std::uintptr_t>(style.mesh),
                        static_cast<std::uintptr_t>(style.subMesh * 2 + style.isMirrored),
                        static_cast<std::uintptr_t>(style.firstIndex), static_cast<std::uintptr_t>(style.indexCount)});
    const auto [found, isNew] = groupsByHash.try_emplace(hash.value, groups.size());
    // The first item's style stands for the whole group, whose later materials may differ from it
    // in colour.
    if (isNew) groups.push_back({style, std::numeric_limits<float>::max()});
    return found->second;
}

// Solid things go a group at a time and near ones first, so that what they hide is never shaded.
void DrawList::Sort() {
    for (Place& place : order) {
        const Group& group = groups[entries[place.entry].group];
        // Blended things get a negative distance so that far ones come first: 10 and 5 become -10
        // and -5. This overwrites the distance, so a second run on the same list would turn them
        // round again.
        place.distance = place.queue < RenderQueue::transparent ? group.nearest : -place.distance;
    }
    // The entry's index comes last, so that ties are drawn in the order they were added, whatever
    // the sort does with equals.
    std::ranges::sort(order, {}, [](const Place& place) {
        return std::tuple(place.queue, place.sortingOrder, place.distance, place.entry);
    });
}

// Walks the sorted places and lets each join an earlier batch of its own group, as long as that
// passes nothing whose order matters. This is what saves draw calls when groups alternate.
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
        // Solid things, and a thing alone in its list, are not projected, as no overlap has to be
        // looked up for them.
        const auto span = usesGrid ? OverlapGrid::SpanOf(view.Project(entry.bounds)) : OverlapGrid::Span{0, 0, -1, -1};
        const int first =
            isSolid ? firstForSolid : std::max(firstForBlended, overlaps.GetFirstAllowed(span, isAdditive));

        // A group's batches are in rising order. With batches 2 and 7 and a first of 5, the search
        // below finds 7; with a first of 8, a new batch is added at the end.
        if (group.batches.empty() || group.batches.back() < first) {
            group.batches.push_back(batches.size());
            batches.push_back({group.style});
        }
        place.batch = *std::ranges::lower_bound(group.batches, first);
        overlaps.Mark(span, isAdditive, place.batch);
        // Solid and blended things hold each other back: after a solid one in batch 4, blended
        // ones may go no earlier than 4. As a batch belongs to one group, that means a later
        // batch.
        int& barrier = isSolid ? firstForBlended : firstForSolid;
        barrier = std::max(barrier, place.batch);
    }
}

void DrawList::Pack() {
    geometry.Clear();
    instances.assign(1, {});
    // The sort must be stable to keep the drawing order within a batch. It also brings each
    // batch's entries together, so that a first and a count can describe them.
    std::ranges::stable_sort(order, {}, &Place::batch);
    for (const Place& place : order) {
        const Entry& entry = entries[place.entry];
        Batch& batch = batches[place.batch];
        if (batch.count == 0) batch.first = entry.geometry ? geometry.indices.size() : instances.size();
        if (entry.geometry) {
            AppendGeometry(entry);
            batch.count += entry.geometry->indices.size();
        } else {
            // The last row of the matrix is left out; the three sent hold the whole of a move,
            // turn or scale.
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
    // Indices move up by the vertices already there: after 8 of them, 0, 1, 2 becomes 8, 9, 10.
    for (const std::uint32_t index : entry.geometry->indices) geometry.indices.push_back(firstVertex + index);
    if (!Mirrors(entry.matrix)) return;
    // A mirroring matrix reverses the winding, and swapping two corners restores it, so 8, 9, 10
    // becomes 9, 8, 10. Starting at firstIndex leaves earlier entries alone.
    for (std::size_t i = firstIndex; i + 2 < geometry.indices.size(); i += 3) {
        std::swap(geometry.indices[i], geometry.indices[i + 1]);
    }
}

void DrawList::LeaveOutCovered(int width, int height) {
    const Vector2 pixels(static_cast<float>(width), static_cast<float>(height));
    const Box whole{0, 0, width, height};
    // A cover drawn after something that writes depth could fail its depth test.
    std::vector<bool> followsDepth(batches.size());
    for (std::size_t i = 1; i < batches.size(); ++i) {
        followsDepth[i] = followsDepth[i - 1] || batches[i - 1].style.material->depthWrite;
    }
    std::vector<Box> covers;
    std::vector<Box> drawn(batches.size()), shown(batches.size());
    // Backwards through the batches, as Pack left them, so that the covers met so far are those drawn later.
    for (auto place = order.rbegin(); place != order.rend(); ++place) {
        const Entry& entry = entries[place->entry];
        const Box outer = entry.staysInBox ? OuterBoxOf(entry, pixels) : whole;
        drawn[place->batch] = Union(drawn[place->batch], outer);
        // An entry is trimmed before its own cover is added below, or it would hide itself.
        shown[place->batch] = Union(shown[place->batch], entry.staysInBox ? Trim(outer, covers) : outer);
        if (!entry.mayCover || followsDepth[place->batch]) continue;
        if (const std::optional<Box> covered = CoveredBoxOf(entry, pixels)) covers.push_back(*covered);
    }
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Box& box = shown[i];
        // Where nothing was trimmed away, the batch stays without a limit.
        if (box == drawn[i]) continue;
        // A box holds its far edges and a PixelRect its size: {40,30,100,100} becomes 40, 30, 60,
        // 70.
        batches[i].shown =
            IsEmpty(box) ? PixelRect{} : PixelRect{box.left, box.bottom, box.right - box.left, box.top - box.bottom};
    }
}

std::optional<Vector2> DrawList::PixelOf(Vector3 local, const Matrix4x4& matrix, Vector2 pixels) const {
    const Vector4 clip = view.worldToClip * Vector4(matrix.MultiplyPoint3x4(local), 1);
    // Written as a negation so that a NaN in w is refused too.
    if (!(clip.w > 0) || std::abs(clip.z) > clip.w) return std::nullopt;
    // Far outside, a point counts as just beyond the edge, which keeps the numbers within an int.
    const auto place = [](float ndc, float size) { return std::clamp((ndc + 1) / 2, -0.01f, 1.01f) * size; };
    // The range -1 to 1 becomes 0 to the size: at 1000 pixels, 0.5 lands on 750, while 9 is held
    // at 1010.
    return Vector2{place(clip.x / clip.w, pixels.x), place(clip.y / clip.w, pixels.y)};
}

// A pixel more on every side, for the rounding of the driver's rasterizer. A vertex behind the eye or beyond the far
// plane may be clipped anywhere.
DrawList::Box DrawList::OuterBoxOf(const Entry& entry, Vector2 pixels) const {
    const Box whole{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    // Starts inside out, so that the first vertex sets the sides.
    Box box{whole.right, whole.top, 0, 0};
    for (const Vertex& vertex : entry.geometry->vertices) {
        const std::optional<Vector2> at = PixelOf(vertex.position, entry.matrix, pixels);
        if (!at) return whole;
        // A span from 10.4 to 20.2 gives 9 to 22.
        box = {std::min(box.left, static_cast<int>(std::floor(at->x)) - 1),
               std::min(box.bottom, static_cast<int>(std::floor(at->y)) - 1),
               std::max(box.right, static_cast<int>(std::ceil(at->x)) + 1),
               std::max(box.top, static_cast<int>(std::ceil(at->y)) + 1)};
    }
    return {std::max(box.left, 0), std::max(box.bottom, 0), std::min(box.right, whole.right),
            std::min(box.top, whole.top)};
}

// Reads exactly four vertices, which Add has made sure of through IsOneQuad before setting
// mayCover.
std::optional<DrawList::Box> DrawList::CoveredBoxOf(const Entry& entry, Vector2 pixels) const {
    std::array<Vector2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<Vector2> at = PixelOf(entry.geometry->vertices[i].position, entry.matrix, pixels);
        if (!at) return std::nullopt;
        corners[i] = *at;
    }
    if (!IsUprightRectangle(corners)) return std::nullopt;
    // The pixels that lie wholly inside, whatever the rasterizer's rule for its edges.
    constexpr float slack = 1e-3f;
    const auto [low, high] = std::ranges::minmax(corners, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vector2::y);
    // Rounds inwards, unlike OuterBoxOf: 10.3 to 20.7 gives 11 to 20. The slack keeps an edge at
    // 10.0004 from losing column 10.
    const Box box{static_cast<int>(std::ceil(low.x - slack)), static_cast<int>(std::ceil(bottom.y - slack)),
                  static_cast<int>(std::floor(high.x + slack)), static_cast<int>(std::floor(top.y + slack))};
    // A sliver from 10.2 to 10.8 holds no whole pixel and comes out as 11 to 10.
    if (IsEmpty(box)) return std::nullopt;
    return box;
}
