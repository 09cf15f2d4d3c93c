#pragma once

#include <cstdint>
#include <memory>

/// What a back end keeps on the GPU for a mesh, texture or shader. It may outlive the back end that made it.
struct GpuResource {
    virtual ~GpuResource() = default;

    /// The owner's revision when it was last uploaded.
    std::uint32_t revision = 0;
};

/// Data that a back end mirrors on the GPU. A copy starts without a mirror.
class GpuBacked {
public:
    GpuBacked() = default;
    GpuBacked(const GpuBacked&) {}
    GpuBacked& operator=(const GpuBacked&) {
        MarkChanged();
        return *this;
    }

    /// Starts at 1 and rises with every change to the data.
    std::uint32_t GetRevision() const { return revision; }
    std::unique_ptr<GpuResource>& GetGpuResource() const { return gpuResource; }

protected:
    void MarkChanged() { ++revision; }

private:
    std::uint32_t revision = 1;
    mutable std::unique_ptr<GpuResource> gpuResource;
};
