#pragma once

#include "platform/graphics/mesh.h"
#include "platform/graphics/renderer.h"

/// Draws a mesh. Sub-meshes beyond the materials use the last one; materials beyond the sub-meshes draw the last again.
class MeshRenderer : public Renderer {
public:
    void Describe(Schema& schema) override;

    /// A mesh that only this renderer uses: the first read copies the shared one, or makes an empty one.
    Shared<Mesh> GetMesh();
    /// May be null.
    const Shared<Mesh>& GetSharedMesh() const { return mesh; }
    /// GetMesh gives this very mesh back.
    void SetMesh(Shared<Mesh> value) { ownMesh = mesh = std::move(value); }
    void SetSharedMesh(Shared<Mesh> value) { mesh = std::move(value); }

    Bounds GetBounds() const override { return GetBoundsIn(GetTransform()); }
    /// The same, given its transform, for a walk that keeps the transforms beside the renderers.
    Bounds GetBoundsIn(const Transform& transform) const;
    /// Asks the cache for what GetBoundsIn reads of the renderer itself.
    [[gnu::always_inline]] void PrefetchBoundsInputs() const { Object::PrefetchRange(&mesh, &mesh + 1); }
    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

protected:
    const Shared<Material>& GetDefaultMaterial() const override;

private:
    Shared<Mesh> mesh;
    Shared<Mesh> ownMesh;
};

/// A new object with a MeshRenderer and no collider.
GameObject& CreatePrimitive(PrimitiveType type);
