#pragma once

#include "platform/scripting.h"

class Material;
class Mesh;
class MeshRenderer;
class Renderer;

/// Slides texture offsets along y by the distance that its object moves, so that treads and wakes keep pace. It runs
/// only while its renderer is in view.
class DistanceTextureScroller : public Script {
public:
    void Describe(Schema& schema) override;

    void OnBecameVisible() override { SetEnabled(true); }

protected:
    void Start() override;
    void Update() override;

private:
    /// Texture lengths for each unit moved.
    float factor = 0;
    /// The main texture when empty.
    List<std::string> propertyNames;
    /// Also while its renderer is out of the cameras' view, as what only a sea's refraction shows is.
    bool evenUnseen = false;

    Ref<Renderer> renderer;
    Vector3 lastPosition;
    float offsetX = 0;
    float offsetY = 0;
};

/// Shifts the main texture of a shared material by the device's tilt, so that all that share it move together.
class TiltTextureOffset : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// Texture widths for each g of tilt.
    float factor = 0;
    float smoothTime = 0;
    Vector3 velocity;
    Ref<Renderer> renderer;
};

/// Shows one half of its texture and then the other, each for `interval` seconds.
class TextureFlipper : public Script {
public:
    void Describe(Schema& schema) override;

    /// Starts again from the first half.
    void Restart();
    /// Disables the flipper, then switches its object on or off.
    void Stop(bool keepActive);
    void StopAndDestroy();

protected:
    void Awake() override;
    void Update() override;

private:
    bool enableOnStart = true;
    /// Seconds.
    float interval = 0.5f;

    bool flipped = true;
    float timer = 0;
    Ref<Renderer> renderer;
};

/// One texture that a TextureScroller moves.
struct ScrollEntry {
    enum class Target { Material = 0, Mesh = 1 };
    enum class Source { Instance = 0, Shared = 1 };

    void Describe(Schema& schema);

    /// A material's texture offset, or the texture coordinates of the mesh itself.
    Target target = Target::Material;
    /// A texture of the material.
    std::string propertyName;
    /// Texture lengths a second.
    Vector2 speed;
    int materialIndex = 0;
    /// A shared material moves the texture for every renderer that uses it.
    Source materialSource = Source::Instance;
    /// 0 the first texture coordinates, any other the second.
    int uvChannel = 0;

    Shared<Material> material;
};

/// Moves textures at a steady speed: material offsets, which fold back into -1 to 1, or the mesh's own texture
/// coordinates, which grow for good.
class TextureScroller : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ScrollMesh(const ScrollEntry& entry, Vector2 step);

    List<ScrollEntry> entries;

    Ref<Renderer> targetRenderer;
    Ref<MeshRenderer> meshRenderer;
    Shared<Mesh> mesh;
};
