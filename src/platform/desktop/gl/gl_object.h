#pragma once

#include <memory>
#include <utility>

#include "platform/graphics/gpu_backed.h"

/// Owns the name of one OpenGL object. Assets outlive the context, so a name from an earlier one is simply dropped.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    operator unsigned() const { return name; }

    /// Changes whenever a context ends.
    static int GetContext() { return currentContext; }
    /// Everything made so far goes with the context, and is never touched again.
    static void EndContext() { ++currentContext; }
    /// Whether any object was deleted since the last call: the driver may still hold its memory.
    static bool TakeWhetherAnyDeleted() { return std::exchange(isAnyDeleted, false); }

private:
    static inline int currentContext = 0;
    static inline bool isAnyDeleted = false;

    Kind kind = Kind::Buffer;
    unsigned name = 0;
    int context = currentContext;
};

/// The base of what this back end keeps for an asset.
class GlResource : public GpuResource {
protected:
    /// The asset's `Mirror`, made if need be, whose Upload has seen the asset's latest revision.
    template <class Mirror, class Source>
    static Mirror& MirrorOf(const Source& source) {
        std::unique_ptr<GpuResource>& slot = source.GetGpuResource();
        if (!slot || static_cast<GlResource&>(*slot).context != GlObject::GetContext()) {
            slot = std::make_unique<Mirror>();
        }
        auto& mirror = static_cast<Mirror&>(*slot);
        if (std::exchange(mirror.revision, source.GetRevision()) != source.GetRevision()) mirror.Upload(source);
        return mirror;
    }

private:
    int context = GlObject::GetContext();
};
