#pragma once

#include <unordered_set>

#include "platform/desktop/gl/draw_list.h"
#include "platform/graphics/graphics.h"

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

struct PaintOptions {
    int pass = Graphics::allPasses;
    /// For blits and overlays: no depth buffer and no culling, whatever the material says.
    bool isFlat = false;
    /// Takes the indices in pairs.
    bool asLines = false;
    /// Within the surface's area.
    std::optional<PixelRect> clip;
};

/// Turns draw lists into OpenGL calls. It assumes nothing about the state that an earlier call left.
class GlPainter {
public:
    GlPainter();

    static void Clear(const Surface& surface, std::optional<Color> color, bool depth);
    /// Clears a whole surface only once something is drawn on it or its pixels are copied, and its depth only for a
    /// draw that tests or writes it: a clear that another covers, or a depth that nothing reads, then costs a software
    /// renderer nothing, as does a clear of a depth that no draw wrote since the last. One surface at a time waits;
    /// the surface must never be sampled as a texture.
    static void ClearLater(const Surface& surface, std::optional<Color> color, bool depth);
    /// What waits of the colour is done now, and of the depth too when `depth`, else forgotten.
    static void FinishClears(bool depth);
    /// Tells the driver that the surface's depth, and its colour too when `color`, will not be read again before
    /// they are cleared.
    static void Discard(const Surface& surface, bool color);
    /// The driver may give a deleted framebuffer's name to a new one, and a new context starts its names again: what
    /// is known of the framebuffer, or of all of them, is forgotten.
    static void Forget(unsigned framebuffer);
    static void ForgetAll();
    /// Stretches one area over another. Neither may be multisampled, unless the areas are the same.
    static void Copy(const Surface& from, const Surface& to);
    void Draw(const DrawList& list, const Surface& surface, const PaintOptions& options = {});

    DrawStatistics TakeStatistics() { return std::exchange(statistics, {}); }
    /// What `draw` paints is not the game's, and is left out of the frame's count.
    template <class Draw>
    void DrawUncounted(Draw&& draw) {
        const DrawStatistics counted = statistics;
        draw();
        statistics = counted;
    }

private:
    /// How a batch's triangles meet what lies below them.
    struct RasterState {
        static RasterState Of(const Material& material, bool isFlat, bool isClockwise);
        void Apply() const;
        bool operator==(const RasterState&) const = default;

        bool blends;
        BlendFactor sourceBlend, destinationBlend;
        bool usesDepth, testsDepth, writesDepth;
        bool culls, cullsFront;
        bool isClockwise;
    };

    /// A program in use with a material's values and a picture in their places.
    struct Used {
        const GlProgram* program = nullptr;
        const Material* material = nullptr;
        const Texture* mainTexture = nullptr;
        bool operator==(const Used&) const = default;
    };

    /// What the batches of one list have set so far, so that each sets only what differs from the one before. Between
    /// lists nothing is assumed, as other code sets state too; within one no game code runs, so materials hold still.
    struct Applied {
        std::optional<RasterState> state;
        std::optional<std::pair<unsigned, std::size_t>> instances;
        Used used;
    };

    /// Does what waits of the surface's clear before it is drawn on, `depth` when the draws test or write it.
    static void FinishClears(const Surface& surface, bool depth);
    void Upload(const DrawList& list, const Surface& surface);
    void DrawBatch(const DrawList::Batch& batch, const PaintOptions& options);
    /// Only while first uses are tallied: whether this pass has not been drawn so before.
    bool IsNewState(const DrawList::Style& style, const GlProgram& program, const PaintOptions& options);

    GlObject uniformBuffer{GlObject::Kind::Buffer};
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    GlObject geometryArray{GlObject::Kind::VertexArray};
    DrawStatistics statistics;
    Applied applied;
    std::unordered_set<std::uint64_t> drawnStates;
    std::unordered_set<std::string> unshaded;
};
