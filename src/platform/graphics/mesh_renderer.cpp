#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("mesh", mesh);
    // Animation and tweens go through the setter.
    schema.Property("mesh", this, &MeshRenderer::GetSharedMesh, &MeshRenderer::SetSharedMesh);
}

Shared<Mesh> MeshRenderer::GetMesh() {
    if (!mesh || mesh != ownMesh) SetMesh(mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>());
    return mesh;
}

Bounds MeshRenderer::MeasureBounds(const Mesh* mesh, const Transform& transform) {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(transform.GetLocalToWorldMatrix());
}

void MeshRenderer::AppendDrawItems(const Camera&, std::vector<DrawItem>& items) {
    if (!mesh || !mesh->IsDrawable()) return;
    for (int i = 0; i < std::max(mesh->GetSubMeshCount(), GetMaterialCount()); ++i) {
        items.push_back({.mesh = mesh.get(),
                         .subMesh = std::min(i, mesh->GetSubMeshCount() - 1),
                         .material = MaterialAt(std::min(i, GetMaterialCount() - 1)).get(),
                         .matrix = GetTransform().GetLocalToWorldMatrix()});
    }
}

const Shared<Material>& MeshRenderer::GetDefaultMaterial() const {
    static const auto lit = std::make_shared<Material>(Shader::Find("lit"));
    return lit;
}

GameObject& CreatePrimitive(PrimitiveType type) {
    GameObject& object = GameObject::Create(std::string(NameOfEnum(type)));
    object.AddComponent<MeshRenderer>().SetSharedMesh(Mesh::GetPrimitive(type));
    return object;
}
