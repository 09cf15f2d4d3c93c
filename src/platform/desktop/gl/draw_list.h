#pragma once

#include <unordered_map>

#include "platform/desktop/gl/gl_mesh.h"
#include "platform/desktop/gl/gl_program.h"
#include "platform/desktop/gl/overlap_grid.h"
#include "platform/desktop/gl/vertex_layout.h"
#include "platform/desktop/gl/view.h"

/// Puts what one view shows in order, and packs it into as few draw calls as give the same picture.
/// Meshes are instanced; geometry and very small meshes are moved to world space and strung together.
class DrawList {
public:
    /// What the things in one draw call have in common. Materials count as one when they differ only in colour.
    struct Style {
        const Material* material;
        GlShader* shader;
        const Texture* mainTexture;
        /// Null for geometry.
        const GlMesh* mesh;
        int subMesh;
        bool isMirrored;
        /// Of the sub-mesh's indices; a count below 0 takes all.
        int firstIndex = 0;
        int indexCount = -1;
    };

    struct Batch {
        Style style;
        /// Instances of a mesh, or else indices.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// `defaultShader` is for materials that name none.
    explicit DrawList(Shared<Shader> defaultShader) : defaultShader(std::move(defaultShader)) {}

    /// With `keepsFadedOut`, things that would change no pixel are drawn all the same, as a warm-up needs them.
    void Begin(const View& view, bool keepsFadedOut = false);
    /// No game code may run from here until the list has been drawn.
    void Add(const DrawItem& item, const Bounds& bounds = {}, int sortingOrder = 0);
    void Finish();

    const View& GetView() const { return view; }
    const std::vector<Batch>& GetBatches() const { return batches; }
    const Geometry& GetGeometry() const { return geometry; }
    /// The first one changes nothing, and is for the geometry.
    const std::vector<Instance>& GetInstances() const { return instances; }

private:
    /// What a list needs to know of a material, worked out once.
    struct Paint {
        GlShader* shader;
        const Texture* mainTexture;
        std::uint64_t hash;
        Color tint;
        int queue;
        bool needsMesh;
        /// Whether a tint of alpha 0 leaves the picture as it was, so that it need not be drawn.
        bool vanishesUntinted;
    };

    struct Group {
        Style style;
        float nearest;
        std::vector<int> batches;
    };

    struct Entry {
        const Geometry* geometry;
        Matrix4x4 matrix;
        Color tint;
        Bounds bounds;
        int group;
    };

    struct Place {
        int queue;
        int sortingOrder;
        float distance;
        int entry;
        int batch = 0;
    };

    const Paint& PaintOf(const Material& material, bool hasOwnTexture);
    int GroupOf(const Style& style, std::uint64_t paintHash);
    void Sort();
    void AssignBatches();
    void Pack();
    void AppendGeometry(const Entry& entry);

    Shared<Shader> defaultShader;
    View view;
    bool keepsFadedOut = false;
    std::unordered_map<const Material*, Paint> paints;
    std::unordered_map<std::uint64_t, int> groupsByHash;
    std::vector<Group> groups;
    std::vector<Entry> entries;
    std::vector<Place> order;
    OverlapGrid overlaps;

    std::vector<Batch> batches;
    Geometry geometry;
    std::vector<Instance> instances;
};
