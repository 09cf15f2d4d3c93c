/*
 * Draws a square as a fan of four triangles round its centre and sweeps their outer corners along
 * the edge as the fill grows.
 */
#include "effects/meshes/radial_fill_mesh.h"

#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(RadialFillMesh);

namespace {

constexpr float maxFill = 0.99f;
constexpr int quarterCount = 4;
constexpr std::array<Vector2, quarterCount + 1> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr Vector2 centre{0.5f, 0.5f};

}  // namespace

void RadialFillMesh::Awake() {
    mesh = std::make_shared<Mesh>();
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5});
    GetComponent<MeshRenderer>()->SetMesh(mesh);
    Rebuild();
}

void RadialFillMesh::SetFill(float amount) {
    amount = Mathf::Clamp(amount, 0, maxFill);
    // The amount is stored even before Awake has made the mesh; Awake then builds with it.
    if (std::exchange(fillAmount, amount) != amount && mesh) Rebuild();
}

void RadialFillMesh::Rebuild() {
    // Corners that the sweep has not reached lie on the centre, which empties their triangles.
    uvs.assign(corners.size() + 1, centre);
    if (fillAmount > 0) {
        // A fill of 0.6 is 2.4 quarters: three corners are reached, and the next vertex lies 0.4
        // of the way down the right side, at (1, 0.6). The cap of 0.99 keeps `whole` at 3 or less,
        // so `whole + 2` stays within the six entries.
        const float quarters = fillAmount * quarterCount;
        const int whole = Mathf::FloorToInt(quarters);
        for (int i = 0; i <= whole; ++i) uvs[i + 1] = corners[i];
        uvs[whole + 2] = Vector2::Lerp(corners[whole], corners[whole + 1], quarters - static_cast<float>(whole));
    }
    vertices.clear();
    for (const Vector2 uv : uvs) vertices.push_back({uv.x - centre.x, uv.y - centre.y, 0});
    mesh->SetVertices(vertices);
    mesh->SetUv(uvs);
}
