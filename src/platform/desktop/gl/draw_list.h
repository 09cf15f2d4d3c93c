#pragma once

#include <optional>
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
        /// Pixels of the viewport outside which all that the batch draws is covered by what comes after it, or
        /// unset for all of them. An empty one leaves the batch out.
        std::optional<PixelRect> shown;
    };

    /// Whole pixels from the bottom left of the viewport, the right and top ones left out.
    struct Box {
        int left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Box&) const = default;
    };

    /// `defaultShader` is for materials that name none.
    explicit DrawList(Shared<Shader> defaultShader) : defaultShader(std::move(defaultShader)) {}

    /// With `keepsFadedOut`, things that would change no pixel are drawn all the same, as a warm-up needs them.
    void Begin(const View& view, bool keepsFadedOut = false);
    /// No game code may run from here until the list has been drawn.
    void Add(const DrawItem& item, const Bounds& bounds = {}, int sortingOrder = 0);
    void Finish();
    /// Once finished, for a view whose depth was just cleared: gives each batch drawn under untextured opaque
    /// rectangles, such as a menu's bars and panels, the part of a viewport of this many pixels that they leave
    /// uncovered, so that what they hide is never shaded.
    void LeaveOutCovered(int width, int height);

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
        /// Whether all it draws lies within a box round its vertices, and it writes no depth.
        bool staysInBox;
        /// Whether a tint of alpha 1 without a picture replaces what lies below.
        bool coversUntextured;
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
        bool staysInBox;
        bool mayCover;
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
    /// Where a point of an entry lies on the screen, unless it is clipped in depth.
    std::optional<Vector2> PixelOf(Vector3 local, const Matrix4x4& matrix, Vector2 pixels) const;
    /// The pixels that the entry may draw on, when it stays within a box.
    Box OuterBoxOf(const Entry& entry, Vector2 pixels) const;
    /// The pixels that the entry wholly covers, when it is a single upright rectangle on the screen.
    std::optional<Box> CoveredBoxOf(const Entry& entry, Vector2 pixels) const;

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
