#pragma once

#include "platform/graphics/texture.h"

enum class RenderTextureFormat { ARGB32, RGB565 };

/// A texture that is drawn into. Its storage is made on first use and freed with the object.
class RenderTexture : public Texture {
public:
    /// Sides below 1 count as 1. With 0 `depthBits` there is no depth buffer.
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture() override;

    /// From a pool, with undefined contents, bilinear and clamped.
    static Shared<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                              RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(Shared<RenderTexture> texture);
    /// Leaves a temporary with its storage made in the pool, so that the next GetTemporary of its kind finds it ready.
    static void PrepareTemporary(int width, int height, int depthBits = 0,
                                 RenderTextureFormat format = RenderTextureFormat::ARGB32);
    /// The temporaries in the pool give back their storage on the graphics device, which the next use makes again.
    static void ForgetPooled();
    /// Every render texture that no enabled camera draws into gives back its storage, which the next use makes again.
    static void ForgetUndrawn();

    /// What ReadPixels reads and DrawMeshNow draws into; null is the screen.
    static const Shared<RenderTexture>& GetActive();
    static void SetActive(Shared<RenderTexture> texture);

    int GetDepthBits() const { return depthBits; }
    RenderTextureFormat GetFormat() const { return format; }
    /// Makes the storage now, when something draws, rather than in the frame that first draws into it: a large one
    /// takes the driver some milliseconds.
    void Create() const;
    /// Frees the storage now.
    void Release() { GetGpuResource().reset(); }

private:
    int depthBits;
    RenderTextureFormat format;
};
