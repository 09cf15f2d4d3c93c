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
    void SetMesh(Shared<Mesh> value) {
        ownMesh = mesh = std::move(value);
        OnShapeChanged();
    }
    void SetSharedMesh(Shared<Mesh> value) {
        mesh = std::move(value);
        OnShapeChanged();
    }

    Bounds GetBounds() const override { return MeasureBounds(mesh.get(), GetTransform()); }
    /// The same for any mesh, for a walk that keeps the meshes and the transforms beside the renderers.
    static Bounds MeasureBounds(const Mesh* mesh, const Transform& transform);
    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

protected:
    const Shared<Material>& GetDefaultMaterial() const override;

private:
    /// Written only through the setters, which keep the visibility test's copy in step.
    Shared<Mesh> mesh;
    Shared<Mesh> ownMesh;
};

/// A new object with a MeshRenderer and no collider.
GameObject& CreatePrimitive(PrimitiveType type);
